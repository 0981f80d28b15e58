// Other processes for tests, POSIX only: one that holds a file the way another program would,
// and a function run in a child process with a time limit, its answer read back as text.
#pragma once

#ifndef _WIN32

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace vdhpromo::testing {

// How another program holds a file.
enum class Hold {
    OfdWriteLock,     // open for writing with an open file description lock, as a save does
    RecordWriteLock,  // open for writing with a classic per-process record lock
    Flock,            // open for writing with flock(LOCK_EX)
    OpenForWriting,   // open for writing, no lock at all (the game under Wine)
    OpenForReading,   // open for reading, no lock at all
};

inline const char* Name(Hold how) {
    switch (how) {
        case Hold::OfdWriteLock:
            return "OFD write lock";
        case Hold::RecordWriteLock:
            return "record write lock";
        case Hold::Flock:
            return "flock";
        case Hold::OpenForWriting:
            return "open for writing, no lock";
        case Hold::OpenForReading:
            return "open for reading, no lock";
    }
    return "?";
}

// A child process that holds path as told from construction until destruction.
class HoldingProcess {
  public:
    HoldingProcess(const std::filesystem::path& path, Hold how) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            throw std::runtime_error("pipe");
        }
        child_ = ::fork();
        if (child_ < 0) {
            throw std::runtime_error("fork");
        }
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const char ok = Take(path, how) ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            char go;
            (void)!::read(release[0], &go, 1);  // returns when the parent lets go (or dies)
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 'n';
        (void)!::read(ready[0], &ok, 1);
        ::close(ready[0]);
        if (ok != 'y') {
            Release();
            throw std::runtime_error(std::string("the other process could not take its hold: ") +
                                     Name(how));
        }
    }
    ~HoldingProcess() { Release(); }
    HoldingProcess(const HoldingProcess&) = delete;
    HoldingProcess& operator=(const HoldingProcess&) = delete;

  private:
    static bool Take(const std::filesystem::path& path, Hold how) {
        const int fd = ::open(path.c_str(), how == Hold::OpenForReading ? O_RDONLY : O_RDWR);
        if (fd < 0) {
            return false;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        switch (how) {
            case Hold::OfdWriteLock:
                return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
            case Hold::RecordWriteLock:
                return ::fcntl(fd, F_SETLK, &lock) == 0;
            case Hold::Flock:
                return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            case Hold::OpenForWriting:
            case Hold::OpenForReading:
                return true;
        }
        return false;
    }

    void Release() {
        if (child_ > 0) {
            ::close(release_);
            ::waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }

    pid_t child_ = -1;
    int release_ = -1;
};

// Makes this process another user, with gid as its only group; false where it may not (root
// only). For a child process: there is no way back.
inline bool BecomeUser(uid_t uid, gid_t gid) {
    const gid_t groups[] = {gid};
    return ::setgroups(1, groups) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0;
}

// How a function run in a child process ended.
struct ChildOutcome {
    bool finished = false;  // returned within the time limit
    int signal = 0;         // the signal that ended it otherwise (SIGALRM: out of time)
    std::string answer;     // what the function returned
};

// Runs fn in a child process that SIGALRM ends after `seconds`; an exception's text comes back
// as "exception: " + what(). The child leaves through _exit, never through the test runner.
inline ChildOutcome RunInChild(const std::function<std::string()>& fn, unsigned seconds) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork");
    }
    if (child == 0) {
        ::close(channel[0]);
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        std::string answer;
        try {
            answer = fn();
        } catch (const std::exception& e) {
            answer = std::string("exception: ") + e.what();
        } catch (...) {
            answer = "exception";
        }
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(channel[1], answer.data() + done, answer.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        outcome.answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

}  // namespace vdhpromo::testing

#endif  // _WIN32
