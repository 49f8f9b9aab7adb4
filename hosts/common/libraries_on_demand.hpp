// SPDX-License-Identifier: MIT
#pragma once

// Shared libraries loaded when one of their functions is first called, not when the program
// starts: a mode that never calls them loads none of them.  A file of such functions defines
// each one the program calls with ON_DEMAND_OR, under the library's own name and declaration,
// so that every call goes through it; a function that is not in such a list fails the link,
// since the library itself is not linked.

#include <dlfcn.h>

#include <string>

namespace hosts::on_demand {

struct Library {
    void* handle = nullptr;
    std::string error;  // why it could not be loaded
};

// `what` names the library in the error, e.g. "the window library".
inline Library load(const char* soname, const char* what) {
    Library library;
    library.handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library.handle == nullptr) {
        const char* error = ::dlerror();
        library.error =
            std::string("cannot load ") + what + ": " + (error != nullptr ? error : soname);
    }
    return library;
}

inline void* symbolOf(const Library& library, const char* name) {
    return library.handle != nullptr ? ::dlsym(library.handle, name) : nullptr;
}

}  // namespace hosts::on_demand

// Defines the function Name, which looks its library's own up once, at its first call, and
// hands on to it; without the library it gives `fallback` instead.
#define ON_DEMAND_OR(library, fallback, Returns, Name, Params, Args)                       \
    Returns Name Params {                                                                  \
        static const auto loaded =                                                         \
            reinterpret_cast<decltype(&Name)>(hosts::on_demand::symbolOf(library, #Name)); \
        return loaded != nullptr ? loaded Args : fallback;                                 \
    }
