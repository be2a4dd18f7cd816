// The case server of a test program (see case_protocol.h for the design): a loop that
// accepts requests from the case launcher, forks one child per case and reports how the
// child ended. Part of every test program; started by the launcher's --start.
//
// Design notes:
// - Nothing in this file runs before fork that a fresh process would not have run: the
//   server makes no Qt application, no OpenGL context, no thread and no test home, and runs
//   no test; its own records live in static storage, so the child's heap and globals are
//   those of a program that has just finished its static set-up. What it does ahead is
//   the sanitizer's own: it reads the program's debug information for the symbolizer and
//   runs one leak check, which every child would otherwise repeat at its exit.
// - Each child makes its own test home (tests/support/test_main.cpp), as a fresh process
//   does.
// - The child gets its own process group, dies with the server (parent-death signal) and
//   is killed with its group when the launcher hangs up (CTest's time-out kills the
//   launcher), so a hung case never outlives its test.
// - A request whose start-up settings differ from the server's, or from another build of
//   the program, is refused; the launcher then runs the case as a process of its own.
#include "case_server.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "case_protocol.h"

// Sanitizer hooks, present only in sanitized builds.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));
extern "C" void __sanitizer_symbolize_pc(void* pc, const char* format, char* out,
                                         size_t size) __attribute__((weak));

namespace {

using namespace case_protocol;

const int kMaxRunningCases = 64;              // cases running at once (CTest's -j)
const int kIdleExitMs = 30 * 60 * 1000;       // with nothing to watch, idle time before exit
const char kServeOption[] = "--tessaron-serve";
const char kReadyOption[] = "--tessaron-ready-fd=";
const char kWatchOption[] = "--tessaron-watch-pid=";

// One case running in a child.
struct RunningCase {
    pid_t pid;      // the child; 0 when the slot is free
    int pidFd;      // readable when the child has ended
    int clientFd;   // the launcher's connection; -1 once it hung up
};

// ================================ Globals ================================

RunningCase gRunning[kMaxRunningCases];         // cases in progress
int gListenFd = -1;                             // the server's socket
int gWatchFd = -1;                              // pidfd of the process whose end ends us
char gIdentity[160];                            // identity of our executable at start
char gRequest[kMaxRequestBytes];                // body of the request being served
char gStartupValues[sizeof kStartupVariables / sizeof kStartupVariables[0]][512];
bool gStartupSet[sizeof kStartupVariables / sizeof kStartupVariables[0]]; // variable was set
int (*gRunCase)(int, char**) = nullptr;         // runs the tests of a case's command line
pid_t gServerPid = 0;                           // the server's process
bool gStopping = false;                         // told to stop: no new cases, then leave

// The command line of the case, made in the child; static so that the leak checker sees
// the texts as reachable after GoogleTest has taken its flags out of the vector.
std::vector<std::string> gCaseArgumentTexts;
std::vector<char*> gCaseArguments;

int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return (int)syscall(SYS_pidfd_open, pid, 0);
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

const char* optionValue(int argc, char** argv, const char* option)
{
    size_t length = strlen(option);
    for (int i = 1; i < argc; i++)
        if (strncmp(argv[i], option, length) == 0)
            return argv[i] + length;
    return nullptr;
}

void closeServerDescriptors()
{
    if (gListenFd >= 0)
        close(gListenFd);
    if (gWatchFd >= 0)
        close(gWatchFd);
    for (RunningCase& running : gRunning) {
        if (running.pid == 0)
            continue;
        close(running.pidFd);
        if (running.clientFd >= 0)
            close(running.clientFd);
    }
}

// Kills every running case with its process group and leaves; used when the server ends.
[[noreturn]] void endServer(int code)
{
    for (RunningCase& running : gRunning)
        if (running.pid != 0) {
            kill(-running.pid, SIGKILL);
            kill(running.pid, SIGKILL);
        }
    _exit(code);
}

// ------------------------------ Requests -------------------------------

// One parsed request: pointers into gRequest.
struct Request {
    const char* kind;              // kRequestRun or kRequestStop
    const char* identity;          // identity of the executable the launcher means
    const char* folder;            // working folder of the case
    std::vector<const char*> arguments;   // the case's command line
    std::vector<const char*> environment; // NAME=value entries
};

// Splits the body of `length` bytes into its strings; false when it is malformed.
bool parseRequest(size_t length, Request* request)
{
    std::vector<const char*> strings;
    size_t start = 0;
    for (size_t i = 0; i < length; i++)
        if (gRequest[i] == '\0') {
            strings.push_back(gRequest + start);
            start = i + 1;
        }
    if (start != length || strings.empty())
        return false;
    request->kind = strings[0];
    if (strcmp(request->kind, kRequestStop) == 0)
        return true;
    if (strings.size() < 5 || strcmp(request->kind, kRequestRun) != 0)
        return false;
    request->identity = strings[1];
    request->folder = strings[2];
    size_t index = 3;
    long count = strtol(strings[index++], nullptr, 10);
    if (count < 1 || index + (size_t)count >= strings.size())
        return false;
    for (long i = 0; i < count; i++)
        request->arguments.push_back(strings[index++]);
    long variables = strtol(strings[index++], nullptr, 10);
    if (variables < 0 || index + (size_t)variables != strings.size())
        return false;
    for (long i = 0; i < variables; i++)
        request->environment.push_back(strings[index++]);
    return true;
}

// True when the case's start-up variables have the values the server started with.
bool sameStartup(const Request& request)
{
    const size_t count = sizeof kStartupVariables / sizeof kStartupVariables[0];
    for (size_t v = 0; v < count; v++) {
        size_t nameLength = strlen(kStartupVariables[v]);
        const char* value = nullptr;
        for (const char* entry : request.environment)
            if (strncmp(entry, kStartupVariables[v], nameLength) == 0 && entry[nameLength] == '=')
                value = entry + nameLength + 1;
        if ((value != nullptr) != gStartupSet[v])
            return false;
        if (value && strcmp(value, gStartupValues[v]) != 0)
            return false;
    }
    return true;
}

// Receives the header of a request with its descriptors and then its body. Returns the
// body length, or -1 when the request is malformed; `descriptors` gets what came along.
long receiveRequest(int fd, int descriptors[kPassedDescriptors], int* received)
{
    uint32_t header[2];
    char control[CMSG_SPACE(sizeof(int) * kPassedDescriptors)];
    iovec part = {header, sizeof header};
    msghdr message = {};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    do
        got = recvmsg(fd, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
    while (got < 0 && errno == EINTR);
    *received = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        int count = (int)((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
        int* fds = reinterpret_cast<int*>(CMSG_DATA(c));
        for (int i = 0; i < count; i++) {
            if (*received < kPassedDescriptors)
                descriptors[(*received)++] = fds[i];
            else
                close(fds[i]);
        }
    }
    if (got != (ssize_t)sizeof header || header[0] != kMagic || header[1] > sizeof gRequest)
        return -1;
    if (!readAll(fd, gRequest, header[1]))
        return -1;
    return (long)header[1];
}

// ------------------------------ The child ------------------------------

// Runs the case in the forked child: its streams, folder and environment, then the tests.
[[noreturn]] void runCaseInChild(const Request& request, int clientFd,
                                 const int descriptors[kPassedDescriptors])
{
    close(clientFd);
    closeServerDescriptors();
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != gServerPid)
        _exit(127);   // the server ended before the signal was armed
    signal(SIGPIPE, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int i = 0; i < kPassedDescriptors; i++)
        dup2(descriptors[i], i);
    for (int i = 0; i < kPassedDescriptors; i++)
        if (descriptors[i] >= kPassedDescriptors)
            close(descriptors[i]);
    if (chdir(request.folder) != 0) {
        fprintf(stderr, "case server: cannot enter %s: %s\n", request.folder, strerror(errno));
        _exit(127);
    }
    clearenv();
    for (const char* entry : request.environment) {
        const char* equals = strchr(entry, '=');
        if (!equals)
            continue;
        std::string name(entry, (size_t)(equals - entry));
        setenv(name.c_str(), equals + 1, 1);
    }
    gCaseArgumentTexts.assign(request.arguments.begin(), request.arguments.end());
    for (std::string& argument : gCaseArgumentTexts)
        gCaseArguments.push_back(&argument[0]);
    gCaseArguments.push_back(nullptr);
    int argc = (int)request.arguments.size();
    exit(gRunCase(argc, gCaseArguments.data()));
}

// ------------------------------ The server -----------------------------

RunningCase* freeSlot()
{
    for (RunningCase& running : gRunning)
        if (running.pid == 0)
            return &running;
    return nullptr;
}

bool answer(int fd, char code)
{
    return writeAll(fd, &code, 1);
}

// Serves one connection: stops the server, or starts its case in a child.
void serveConnection(int fd)
{
    ucred peer = {};
    socklen_t peerLength = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 || peer.uid != getuid()) {
        close(fd);
        return;
    }
    timeval limit = {10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    int descriptors[kPassedDescriptors];
    int received = 0;
    long length = receiveRequest(fd, descriptors, &received);
    Request request;
    bool parsed = length >= 0 && parseRequest((size_t)length, &request);
    if (parsed && strcmp(request.kind, kRequestStop) == 0) {
        // Cases already running finish (another CTest run may be using this server); new
        // requests find no server and run as processes of their own.
        close(gListenFd);
        gListenFd = -1;
        gStopping = true;
        answer(fd, kAnswerStopping);
        close(fd);
        return;
    }
    RunningCase* slot = freeSlot();
    char code = kAnswerAccepted;
    if (!parsed || received != kPassedDescriptors || !slot)
        code = kAnswerRefused;
    else if (strcmp(request.identity, gIdentity) != 0)
        code = kAnswerStale;
    else if (!sameStartup(request))
        code = kAnswerStartup;
    pid_t pid = -1;
    if (code == kAnswerAccepted) {
        fflush(nullptr);
        pid = fork();
        if (pid == 0)
            runCaseInChild(request, fd, descriptors);
        if (pid < 0)
            code = kAnswerRefused;
    }
    for (int i = 0; i < received; i++)
        close(descriptors[i]);
    int pidFd = pid > 0 ? openPidFd(pid) : -1;
    if (pid > 0 && pidFd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        code = kAnswerRefused;
    }
    if (pid > 0)
        setpgid(pid, pid);
    if (!answer(fd, code) || code != kAnswerAccepted) {
        if (code == kAnswerAccepted) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(pidFd);
        }
        close(fd);
        return;
    }
    *slot = RunningCase{pid, pidFd, fd};
}

// Reports the end of a case to its launcher and frees the slot.
void finishCase(RunningCase* running)
{
    int status = 0;
    while (waitpid(running->pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (running->clientFd >= 0) {
        CaseResult result = {kMagic, status};
        writeAll(running->clientFd, &result, sizeof result);
        close(running->clientFd);
    }
    close(running->pidFd);
    *running = RunningCase{0, -1, -1};
}

// The launcher of a running case hung up (CTest's time-out or an interrupted run): the case
// and everything it started end.
void abandonCase(RunningCase* running)
{
    kill(-running->pid, SIGKILL);
    kill(running->pid, SIGKILL);
    close(running->clientFd);
    running->clientFd = -1;
}

// Records what the server compares requests with: its executable and start-up variables.
bool recordStartState()
{
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return false;
    self[length] = '\0';
    std::string identity = fileIdentity(self);
    if (identity.empty() || identity.size() >= sizeof gIdentity)
        return false;
    strcpy(gIdentity, identity.c_str());
    const size_t count = sizeof kStartupVariables / sizeof kStartupVariables[0];
    for (size_t v = 0; v < count; v++) {
        const char* value = getenv(kStartupVariables[v]);
        gStartupSet[v] = value != nullptr;
        if (value && strlen(value) >= sizeof gStartupValues[v])
            return false;
        if (value)
            strcpy(gStartupValues[v], value);
    }
    return true;
}

// Binds the program's socket; false when another server holds it.
bool openListenSocket()
{
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return false;
    self[length] = '\0';
    gListenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gListenFd < 0)
        return false;
    sockaddr_un address;
    socklen_t addressLength = socketAddress(self, &address);
    if (bind(gListenFd, reinterpret_cast<sockaddr*>(&address), addressLength) != 0 ||
        listen(gListenFd, 128) != 0) {
        close(gListenFd);
        gListenFd = -1;
        return false;
    }
    return true;
}

// Work done once in the server that each case would otherwise repeat: the sanitizer's
// symbolizer reads the program's debug information (the leak checker needs it at every
// exit to match its suppressions), and one leak check maps in the pages of the program's
// globals that every child's leak check reads.
void warmUpSymbolizer()
{
    if (__sanitizer_symbolize_pc) {
        char text[256];
        __sanitizer_symbolize_pc(reinterpret_cast<void*>(&warmUpSymbolizer), "%F %L", text,
                                 sizeof text);
    }
}

void warmUpLeakCheck()
{
    if (__lsan_do_recoverable_leak_check)
        __lsan_do_recoverable_leak_check();
}

} // namespace

bool isCaseServerRequest(int argc, char** argv)
{
    return argc >= 2 && strcmp(argv[1], kServeOption) == 0;
}

int serveTestCases(int argc, char** argv, int (*runCase)(int argc, char** argv))
{
    gRunCase = runCase;
    gServerPid = getpid();
    const char* readyText = optionValue(argc, argv, kReadyOption);
    const char* watchText = optionValue(argc, argv, kWatchOption);
    int readyFd = readyText ? atoi(readyText) : -1;
    pid_t watchPid = watchText ? (pid_t)atoi(watchText) : 0;
    for (RunningCase& running : gRunning)
        running = RunningCase{0, -1, -1};

    // What the server allocates is its own, never a case's leak.
    if (__lsan_disable)
        __lsan_disable();
    int self = openPidFd(getpid());   // pidfds must work: they tell when a case ends
    bool ready = self >= 0 && recordStartState() && openListenSocket();
    if (self >= 0)
        close(self);
    if (ready && watchPid > 1)
        gWatchFd = openPidFd(watchPid);
    if (ready)
        warmUpSymbolizer();
    if (__lsan_enable)
        __lsan_enable();
    if (ready)
        warmUpLeakCheck();
    signal(SIGPIPE, SIG_IGN);
    if (readyFd >= 0) {
        char code = ready ? 'R' : 'F';
        if (write(readyFd, &code, 1) != 1)
            ready = false;
        close(readyFd);
    }
    if (!ready)
        return 1;

    std::vector<pollfd> waiting;
    waiting.reserve(2 + 2 * kMaxRunningCases);
    for (;;) {
        waiting.clear();
        waiting.push_back(pollfd{gListenFd, POLLIN, 0});   // ignored by poll once closed (-1)
        if (gWatchFd >= 0)
            waiting.push_back(pollfd{gWatchFd, POLLIN, 0});
        int running = 0;
        for (RunningCase& r : gRunning) {
            if (r.pid == 0)
                continue;
            running++;
            waiting.push_back(pollfd{r.pidFd, POLLIN, 0});
            if (r.clientFd >= 0)
                waiting.push_back(pollfd{r.clientFd, POLLIN | POLLRDHUP, 0});
        }
        if (gStopping && running == 0)
            endServer(0);
        int timeout = gWatchFd < 0 && running == 0 ? kIdleExitMs : -1;
        int events = poll(waiting.data(), waiting.size(), timeout);
        if (events < 0 && errno == EINTR)
            continue;
        if (events <= 0)
            endServer(0);
        for (const pollfd& p : waiting) {
            if (p.revents == 0)
                continue;
            if (p.fd == gWatchFd)
                endServer(0);
            for (RunningCase& r : gRunning) {
                if (r.pid == 0)
                    continue;
                if (p.fd == r.pidFd)
                    finishCase(&r);
                else if (p.fd == r.clientFd)
                    abandonCase(&r);
            }
        }
        if (gListenFd >= 0 && (waiting[0].revents & POLLIN)) {
            int fd = accept4(gListenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                serveConnection(fd);
        }
    }
}
