#pragma once

#include "protocol/Training.h"
#include "server/Lord.h"

namespace server {

/// The terms of the training ground's four modes, in order.
std::span<const STrainingTerms> TrainingTerms();
const STrainingTerms& TermsOf(int32_t mode);

/// Tells the client the terms, which it keeps for the hero window.
void SendTrainingTerms(Lord& lord);

} // namespace server
