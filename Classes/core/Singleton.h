#pragma once

/// The one shared instance of a class: made on first use, on the main thread, and kept to the end of the process.
template <class T>
class Singleton {
public:
    Singleton() = delete;

    static T& Instance()
    {
        static T instance;
        return instance;
    }
};
