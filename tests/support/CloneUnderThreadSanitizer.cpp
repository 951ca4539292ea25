// Linked into the test programs of ThreadSanitizer builds only. GCC 12's sanitizer runtime
// takes every clone() for a fork and, in the child, resets what it knows of the parent's
// threads and locks. A child made with CLONE_VM (QProcess starts programs so) shares that
// memory, so after the first program a test started, the sanitizer no longer saw the locks
// of the thread that started it and reported their hand-overs as races. Such a child only
// runs until it replaces itself with the program: it goes to the C library's clone, past
// the sanitizer; every other clone still goes through the sanitizer.

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using Clone = int (*)(int (*)(void*), void*, int, void*, ...);

Clone sanitizerClone()
{
    static const auto clone = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return clone;
}

Clone libraryClone()
{
    static const auto clone = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
    return clone;
}

}  // namespace

extern "C" int clone(int (*body)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    const Clone chosen = (flags & CLONE_VM) != 0 ? libraryClone() : sanitizerClone();
    return chosen(body, stack, flags, argument, parentTid, tls, childTid);
}
