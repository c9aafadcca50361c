#pragma once

/// The grant task window.
namespace GrantTaskEvent {
enum Id : unsigned {
    Offer = 81,
};
}

/// The secretary window.
namespace SecretaryEvent {
enum Id : unsigned {
    Liveness = 101,
};
}
