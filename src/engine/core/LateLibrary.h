#pragma once

namespace Engine {

/// A shared library that is loaded while the game runs instead of before it starts. That is worth it for one that
/// brings dozens of others along and that the first picture does not need. It stays loaded for good.
///
///     struct Zlib : LateLibrary {
///         Zlib() : LateLibrary("libz.so.1") {}
///         ENGINE_LATE_FUNCTION(crc32);
///     };
///     Loaded<Zlib>().crc32(0, bytes, count);
class LateLibrary {
protected:
    /// Throws if the library is not installed.
    explicit LateLibrary(const char* file);
    /// Throws if it has no such function.
    void* Find(const char* function) const;

private:
    void* m_Handle;
};

/// Loads the library on the first call, from any thread.
template <class Library>
const Library& Loaded() {
    static const Library library;
    return library;
}

} // namespace Engine

/// Declares a member with the name and the type of a function from the library's header.
#define ENGINE_LATE_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
