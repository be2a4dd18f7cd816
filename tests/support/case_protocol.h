// What the case launcher and a test program's case server say to each other: the socket
// name of a test program, its file identity and the framing of the messages. Shared by
// tests/support/case_server.cpp (inside every test program) and the launcher
// (tests/support/launcher/case_launcher.cpp), which CTest runs for every case.
//
// Design notes: a test program started with --tessaron-serve loads its libraries and runs
// its static set-up once, then forks one child per case; the child starts from the
// program's pristine globals exactly as a new process would. A request carries the case's
// arguments, working folder, environment and the launcher's standard streams (passed as
// descriptors), so the case writes straight into CTest's output. The server answers with
// one byte (accepted, or a reason to run the case as a process of its own) and, when the
// child ends, with its wait status.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace case_protocol {

const uint32_t kMagic = 0x54534331;            // "TSC1": first word of every request
const uint32_t kMaxRequestBytes = 256 * 1024;  // larger requests run as processes of their own
const int kPassedDescriptors = 3;              // stdin, stdout, stderr of the launcher

// Kinds of request (first string of the body).
const char* const kRequestRun = "run";
const char* const kRequestStop = "stop";

// First answer to a request.
const char kAnswerAccepted = 'A';     // the case runs in a forked child
const char kAnswerStale = 'S';        // the server runs another build of the program
const char kAnswerStartup = 'E';      // start-up settings (sanitizer options, preloads) differ
const char kAnswerRefused = 'X';      // malformed request or no resources
const char kAnswerStopping = 'K';     // answer to a stop request

// Final answer of an accepted case: how the child ended.
struct CaseResult {
    uint32_t magic;      // kMagic
    int32_t waitStatus;  // as waitpid() gives it
};

// Environment variables that only take effect when a process starts; a case asked with
// values other than the server's runs as a process of its own.
const char* const kStartupVariables[] = {"LD_PRELOAD",    "LD_LIBRARY_PATH", "LD_BIND_NOW",
                                         "ASAN_OPTIONS",  "LSAN_OPTIONS",    "UBSAN_OPTIONS",
                                         "GLIBC_TUNABLES", "MALLOC_CHECK_"};

// FNV-1a hash of a text, used to name the socket of a test program.
inline uint64_t hashText(const std::string& text)
{
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The abstract socket address of the server of the program at `absolutePath` (resolved
// path), private to the user. Fills `address` and returns the address length.
inline socklen_t socketAddress(const std::string& absolutePath, sockaddr_un* address)
{
    memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    char name[96];
    int length = snprintf(name, sizeof name, "tessaron-tests-%u-%016llx", (unsigned)getuid(),
                          (unsigned long long)hashText(absolutePath));
    // Abstract names start with a zero byte and are not files.
    memcpy(address->sun_path + 1, name, (size_t)length);
    return (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// The identity of a file as "device:inode:size:mtime", so that a server never runs the
// cases of a program that has been rebuilt since it started. "" when it cannot be read.
inline std::string fileIdentity(const char* path)
{
    struct stat info;
    if (stat(path, &info) != 0)
        return "";
    char text[160];
    snprintf(text, sizeof text, "%llu:%llu:%lld:%lld.%09ld", (unsigned long long)info.st_dev,
             (unsigned long long)info.st_ino, (long long)info.st_size,
             (long long)info.st_mtim.tv_sec, (long)info.st_mtim.tv_nsec);
    return text;
}

// Writes all of `size` bytes; false on an error or a closed peer.
inline bool writeAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t done = send(fd, bytes, size, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= (size_t)done;
    }
    return true;
}

// Reads exactly `size` bytes; false on an error or end of stream before them.
inline bool readAll(int fd, void* data, size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        ssize_t done = recv(fd, bytes, size, 0);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= (size_t)done;
    }
    return true;
}

} // namespace case_protocol
