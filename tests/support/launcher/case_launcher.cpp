// The case launcher: CTest runs every test case through it. It hands the case to the case
// server of its test program (see tests/support/case_protocol.h), which runs it in a
// child forked from the loaded program, and exits as that child did; when no server
// answers, or the server cannot run the case as a fresh process would, it runs the test
// program itself. The CTest fixture of each program starts and stops the server with it.
//
//   tessaron_case_launcher --start PROGRAM    start PROGRAM's case server (an old one stops)
//   tessaron_case_launcher --stop PROGRAM     stop it once the cases it runs have ended
//   tessaron_case_launcher PROGRAM ARGS...    run a case (ARGS as for PROGRAM itself)
//
// TESSARON_TEST_FORK=0 runs every case as a process of its own.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../case_protocol.h"

extern char** environ;

namespace {

using namespace case_protocol;

const int kStartTimeoutMs = 180 * 1000;   // a loaded machine may take long to start a server
const int kStopTimeoutMs = 10 * 1000;     // wait for an old server to let go of its socket

// The resolved path of the program, which names its server; "" when it does not exist.
std::string resolvedPath(const char* program)
{
    char resolved[PATH_MAX];
    if (!realpath(program, resolved))
        return "";
    return resolved;
}

// A connection to the server of `path`, or -1 when none answers.
int connectToServer(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address;
    socklen_t length = socketAddress(path, &address);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends a request: the header with the descriptors (when given), then the body.
bool sendRequest(int fd, const std::string& body, const int* descriptors, int count)
{
    uint32_t header[2] = {kMagic, (uint32_t)body.size()};
    iovec part = {header, sizeof header};
    msghdr message = {};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    char control[CMSG_SPACE(sizeof(int) * kPassedDescriptors)];
    if (count > 0) {
        memset(control, 0, sizeof control);
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(sizeof(int) * count);
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * count);
        memcpy(CMSG_DATA(c), descriptors, sizeof(int) * count);
    }
    ssize_t sent;
    do
        sent = sendmsg(fd, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent != (ssize_t)sizeof header)
        return false;
    return writeAll(fd, body.data(), body.size());
}

void appendString(std::string* body, const std::string& text)
{
    body->append(text);
    body->push_back('\0');
}

// Asks the server of `path` to stop; true when one answered.
bool stopServer(const std::string& path)
{
    int fd = connectToServer(path);
    if (fd < 0)
        return false;
    std::string body;
    appendString(&body, kRequestStop);
    char code = 0;
    bool stopped = sendRequest(fd, body, nullptr, 0) && readAll(fd, &code, 1) &&
                   code == kAnswerStopping;
    close(fd);
    return stopped;
}

// Closes every descriptor above stderr except `keep`, so that a server started from
// CTest holds none of CTest's pipes.
void closeOtherDescriptors(int keep)
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return;
    std::vector<int> open;
    while (dirent* entry = readdir(folder)) {
        int fd = atoi(entry->d_name);
        if (fd > 2 && fd != keep && fd != dirfd(folder))
            open.push_back(fd);
    }
    closedir(folder);
    for (int fd : open)
        close(fd);
}

// --start: stops an old server, starts a new one detached from CTest and waits until it
// listens. Always succeeds: without a server the cases run as processes of their own.
int startServer(const char* program)
{
    std::string path = resolvedPath(program);
    const char* name = strrchr(program, '/') ? strrchr(program, '/') + 1 : program;
    if (path.empty()) {
        printf("case server of %s: no such program\n", name);
        return 0;
    }
    if (stopServer(path))
        for (int waited = 0; waited < kStopTimeoutMs; waited += 20) {
            int fd = connectToServer(path);
            if (fd < 0)
                break;
            close(fd);
            usleep(20 * 1000);
        }
    std::string log = path + ".case-server.log";
    int ready[2];
    if (pipe(ready) != 0) {
        printf("case server of %s: no pipe; cases run as processes of their own\n", name);
        return 0;
    }
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    pid_t watch = getppid();
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        int null = open("/dev/null", O_RDWR);
        int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(null, 0);
        dup2(null, 1);
        dup2(errors >= 0 ? errors : null, 2);
        closeOtherDescriptors(ready[1]);
        std::string readyOption = "--tessaron-ready-fd=" + std::to_string(ready[1]);
        std::string watchOption = "--tessaron-watch-pid=" + std::to_string(watch);
        execl(path.c_str(), path.c_str(), "--tessaron-serve", readyOption.c_str(),
              watchOption.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(ready[1]);
    char code = 0;
    bool started = false;
    if (pid > 0) {
        pollfd waiting = {ready[0], POLLIN, 0};
        int events;
        do
            events = poll(&waiting, 1, kStartTimeoutMs);
        while (events < 0 && errno == EINTR);
        started = events > 0 && read(ready[0], &code, 1) == 1 && code == 'R';
        if (!started)
            kill(pid, SIGKILL);
        waitpid(pid, nullptr, WNOHANG);
    }
    close(ready[0]);
    if (started)
        printf("case server of %s started (process %d)\n", name, (int)pid);
    else
        printf("case server of %s did not start (see %s); cases run as processes of their own\n",
               name, log.c_str());
    return 0;
}

// --stop
int stopServerCommand(const char* program)
{
    std::string path = resolvedPath(program);
    if (!path.empty() && stopServer(path))
        printf("case server stopped\n");
    return 0;
}

// Runs the program itself with the case's arguments.
[[noreturn]] void runDirectly(char** arguments)
{
    execv(arguments[0], arguments);
    fprintf(stderr, "case launcher: cannot run %s: %s\n", arguments[0], strerror(errno));
    _exit(127);
}

// True when the arguments name cases to run (not a listing).
bool runsCases(int count, char** arguments)
{
    bool filtered = false;
    for (int i = 1; i < count; i++) {
        if (strncmp(arguments[i], "--gtest_filter=", 15) == 0)
            filtered = true;
        if (strncmp(arguments[i], "--gtest_list_tests", 18) == 0 ||
            strncmp(arguments[i], "--tessaron-", 11) == 0)
            return false;
    }
    return filtered;
}

// Ends this process as the case's child ended: the same exit code, or the same signal.
[[noreturn]] void endAs(int status)
{
    if (WIFEXITED(status))
        _exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        int number = WTERMSIG(status);
        rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);   // the child dumped its own core if one was due
        signal(number, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, number);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(number);
        _exit(128 + number);
    }
    _exit(125);
}

// Runs a case through the server when one answers, else as a process of its own.
int runCase(int count, char** arguments)
{
    const char* fork = getenv("TESSARON_TEST_FORK");
    if ((fork && strcmp(fork, "0") == 0) || !runsCases(count, arguments))
        runDirectly(arguments);
    std::string path = resolvedPath(arguments[0]);
    int fd = path.empty() ? -1 : connectToServer(path);
    if (fd < 0)
        runDirectly(arguments);
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder))
        runDirectly(arguments);
    std::string body;
    appendString(&body, kRequestRun);
    appendString(&body, fileIdentity(path.c_str()));
    appendString(&body, folder);
    appendString(&body, std::to_string(count));
    for (int i = 0; i < count; i++)
        appendString(&body, arguments[i]);
    int variables = 0;
    for (char** entry = environ; *entry; entry++)
        variables++;
    appendString(&body, std::to_string(variables));
    for (char** entry = environ; *entry; entry++)
        appendString(&body, *entry);
    int streams[kPassedDescriptors] = {0, 1, 2};
    char code = 0;
    if (body.size() > kMaxRequestBytes || !sendRequest(fd, body, streams, kPassedDescriptors) ||
        !readAll(fd, &code, 1) || code != kAnswerAccepted) {
        close(fd);
        runDirectly(arguments);
    }
    CaseResult result = {};
    if (!readAll(fd, &result, sizeof result) || result.magic != kMagic) {
        fprintf(stderr, "case launcher: the case server of %s ended before the case did\n",
                arguments[0]);
        _exit(125);
    }
    endAs(result.waitStatus);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && strcmp(argv[1], "--start") == 0)
        return startServer(argv[2]);
    if (argc >= 3 && strcmp(argv[1], "--stop") == 0)
        return stopServerCommand(argv[2]);
    if (argc < 2 || argv[1][0] == '-') {
        fprintf(stderr, "usage: %s --start PROGRAM | --stop PROGRAM | PROGRAM [ARGS...]\n",
                argv[0]);
        return 2;
    }
    return runCase(argc - 1, argv + 1);
}
