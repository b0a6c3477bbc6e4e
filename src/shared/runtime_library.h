// Objects made by the factory of a library opened at run time (libSNCommon.so, libPathwick.so).
#pragma once

#include <QString>

#include <utility>

namespace sonette {

namespace runtime_library_detail {
// A handle of the library `file_name` in `program_dir`, or null.
void* open_library(const QString& program_dir, const char* file_name);
void* library_symbol(void* library, const char* name);
void close_library(void* library);
} // namespace runtime_library_detail

// One object of a run-time library together with the library that holds its
// code: the object is deleted before the library is closed. Empty when the
// library was missing or could not be used.
template <class Interface>
class LibraryObject {
public:
    LibraryObject() = default;
    LibraryObject(void* library, Interface* object) : m_library(library), m_object(object) {}
    ~LibraryObject() { release(); }

    LibraryObject(LibraryObject&& other) noexcept
        : m_library(std::exchange(other.m_library, nullptr)), m_object(std::exchange(other.m_object, nullptr))
    {
    }
    LibraryObject& operator=(LibraryObject&& other) noexcept
    {
        if (this != &other) {
            release();
            m_library = std::exchange(other.m_library, nullptr);
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    LibraryObject(const LibraryObject&) = delete;
    LibraryObject& operator=(const LibraryObject&) = delete;

    explicit operator bool() const { return m_object != nullptr; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }

private:
    void release()
    {
        delete std::exchange(m_object, nullptr);
        if (m_library)
            runtime_library_detail::close_library(std::exchange(m_library, nullptr));
    }

    void* m_library = nullptr;
    Interface* m_object = nullptr;
};

// Opens `file_name` in `program_dir`, looks up its factory `factory_name`
// (extern "C", taking the interface version the caller was built for) and
// makes one object. Every failure (no file, not a loadable library, no such
// symbol, another interface version) gives an empty object.
template <class Interface>
LibraryObject<Interface> load_library_object(const QString& program_dir, const char* file_name,
                                             const char* factory_name, int interface_version)
{
    using Factory = Interface* (*)(int);
    void* library = runtime_library_detail::open_library(program_dir, file_name);
    if (!library)
        return {};
    const auto factory = reinterpret_cast<Factory>(runtime_library_detail::library_symbol(library, factory_name));
    Interface* object = factory ? factory(interface_version) : nullptr;
    if (!object) {
        runtime_library_detail::close_library(library);
        return {};
    }
    return LibraryObject<Interface>(library, object);
}

} // namespace sonette
