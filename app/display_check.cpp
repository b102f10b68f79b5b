/*
 * Works out which displays Qt would try, asks them in that order whether they answer, and words
 * one error line when none does. The environment's request comes first, the command line's options
 * then override it, and displayFailure judges the result through the caller's probes, checking an
 * inherited WAYLAND_SOCKET by itself. The second half asks an X server directly: it parses the
 * name, connects, looks up the cookie by the connected peer's address, and exchanges the opening
 * messages. One deadline, fixed at the start, limits the name lookup, the connecting and the
 * exchange together. The lookup's thread and its waiter share a mutex-guarded record that settles
 * who frees the result.
 */
#include "display_check.h"

#include "app/platform_choice.h"
#include "text/message_text.h"

#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace crepomante {
namespace {

enum class DisplayKind { X11, Wayland };

// Keeps a variable that is unset (nothing) apart from one set to an empty text. The difference
// matters for WAYLAND_SOCKET, which counts as given even when empty; the other variables are
// tested with nonEmpty, where both mean the same.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool nonEmpty(const std::optional<std::string>& value)
{
    return value && !value->empty();
}

// The kinds of display that Qt will try, in its order, for a platform list such as
// "wayland;xcb" (each name may carry its own options after a colon). Nothing when one of them
// is a platform of another kind, which may start without any display.
std::optional<std::vector<DisplayKind>> displaysToTry(const DisplayRequest& request)
{
    if (!nonEmpty(request.platform)) {
        // Qt's own choice on Linux: X11, after Wayland in a Wayland session.
        if (request.sessionType == "wayland")
            return std::vector{DisplayKind::Wayland, DisplayKind::X11};
        return std::vector{DisplayKind::X11};
    }
    // For "wayland;xcb:opt" the first pass cuts at 7 and takes "wayland", then the second takes
    // "xcb:opt" and drops the option, giving Wayland and then X11.
    std::vector<DisplayKind> kinds;
    std::string_view list = *request.platform;
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        std::string_view entry = list.substr(0, semicolon);
        // The last entry has no semicolon after it, so the whole rest is removed; npos + 1 would
        // wrap to 0, remove nothing and loop for ever.
        list.remove_prefix(semicolon == std::string_view::npos ? list.size() : semicolon + 1);
        entry = entry.substr(0, entry.find(':'));
        // Stray semicolons, as in ";xcb;", add no entry.
        if (entry.empty())
            continue;
        if (entry == "xcb")
            kinds.push_back(DisplayKind::X11);
        else if (entry.starts_with("wayland"))
            kinds.push_back(DisplayKind::Wayland);
        else
            return std::nullopt;
    }
    // A list of separators alone names no platform. Returning nothing rather than an empty list
    // also lets displayFailure call front() on what it gets.
    if (kinds.empty())
        return std::nullopt;
    return kinds;
}

// The Wayland display's name, and its socket's path as libwayland finds it.
std::string waylandName(const DisplayRequest& request)
{
    return nonEmpty(request.waylandDisplay) ? *request.waylandDisplay : "wayland-0";
}

// An absolute name is the path itself; any other is joined to the runtime folder, so "wayland-0"
// in "/run/user/1000" gives "/run/user/1000/wayland-0". With no runtime folder a relative name has
// no path, and answers counts that display as not answering.
std::optional<std::string> waylandSocketPath(const DisplayRequest& request)
{
    const std::string name = waylandName(request);
    if (name.starts_with('/'))
        return name;
    if (!nonEmpty(request.runtimeFolder))
        return std::nullopt;
    return *request.runtimeFolder + '/' + name;
}

// Checks one kind of display. The Wayland tests run in order of precedence: a WAYLAND_SOCKET value
// settles the matter alone, even when it is unusable, and the display's name and folder are looked
// at only when no connection was given.
bool answers(DisplayKind kind, const DisplayRequest& request, const DisplayProbes& probes)
{
    if (kind == DisplayKind::X11)
        return nonEmpty(request.x11Display) && probes.xServerAnswers(*request.x11Display);
    if (request.waylandSocket)
        return waylandSocketUsable(*request.waylandSocket);
    // Reached by a request that carries the flag without the value: there is no number to check,
    // so the connection is taken as given.
    if (request.waylandConnectionGiven)
        return true;
    const std::optional<std::string> path = waylandSocketPath(request);
    return path && probes.waylandCompositorAnswers(*path);
}

}  // namespace

// The values fill DisplayRequest by position. Five neighbouring fields have the same type, so
// reordering them in the struct without reordering them here would still compile and mix the
// variables up.
DisplayRequest environmentDisplayRequest()
{
    return {variable("QT_QPA_PLATFORM"),  variable("DISPLAY"),
            variable("WAYLAND_DISPLAY"),  variable("XDG_RUNTIME_DIR"),
            variable("XDG_SESSION_TYPE"), nonEmpty(variable("WAYLAND_SOCKET")),
            variable("WAYLAND_SOCKET")};
}

// Takes the request by value, changes the copy and returns it. When an option is repeated, the
// last one wins.
DisplayRequest withArguments(DisplayRequest request, std::span<char* const> arguments)
{
    // Starts after the program's name and stops before the last argument, because an option there
    // has no value to follow it. Writing i + 1 < size() rather than i < size() - 1 also keeps an
    // empty span from wrapping around.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const char* option = arguments[i];
        if (!option)
            continue;
        // Drops one dash of two, so "--platform" compares equal to "-platform" below.
        if (std::strncmp(option, "--", 2) == 0)
            ++option;
        // The increment consumes the value, so it is not read as an option in its turn: in
        // "-platform -display :1" the platform becomes "-display", and ":1" is passed over.
        if (std::strcmp(option, "-platform") == 0)
            request.platform = arguments[++i];
        else if (std::strcmp(option, "-display") == 0)
            request.x11Display = arguments[++i];
    }
    return request;
}

// One answering display is enough for success, wherever it stands in the list. The message is
// worded only after all have failed, and it names the first of them.
std::optional<std::string> displayFailure(const DisplayRequest& request,
                                          const DisplayProbes& probes)
{
    const std::optional<std::vector<DisplayKind>> kinds = displaysToTry(request);
    if (!kinds)
        return std::nullopt;
    for (const DisplayKind kind : *kinds)
        if (answers(kind, request, probes))
            return std::nullopt;
    // The display Qt would have tried first.
    if (kinds->front() == DisplayKind::Wayland && request.waylandSocket)
        return "impossibile aprire il display: WAYLAND_SOCKET " +
               text::quotedForMessage(*request.waylandSocket) + " non è una connessione aperta.";
    // Names the display as waylandName resolves it, so the user reads "wayland-0" when
    // WAYLAND_DISPLAY is unset.
    if (kinds->front() == DisplayKind::Wayland)
        return "impossibile aprire il display " + text::quotedForMessage(waylandName(request)) +
               '.';
    if (!nonEmpty(request.x11Display))
        return std::string("impossibile aprire il display: la variabile DISPLAY non è impostata.");
    return "impossibile aprire il display " + text::quotedForMessage(*request.x11Display) + '.';
}

}  // namespace crepomante

// The X server asked as libxcb asks it.
namespace crepomante {
namespace {

using Clock = std::chrono::steady_clock;

// A display's parts, as libxcb reads "[protocol/]host:number[.screen]".
struct XDisplayName {
    // Empty when the name gives none; xServerAccepts then chooses between the local socket and TCP
    // by the host.
    std::string protocol;
    std::string host;
    unsigned number = 0;
};

// Splits a name such as "tcp/host:10.1" into protocol "tcp", host "host" and number 10. Nothing is
// returned for a name without a colon or a number, or with a protocol outside the four listed at
// the end.
std::optional<XDisplayName> parseXDisplay(std::string_view display)
{
    XDisplayName name;
    // The last colon is the one before the number; an IPv6 host has colons of its own.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = display.substr(0, colon);
    if (const std::size_t slash = host.rfind('/'); slash != std::string_view::npos) {
        name.protocol = host.substr(0, slash);
        host.remove_prefix(slash + 1);
    }
    if (host.ends_with(':'))  // DECnet's "host::N", which nothing speaks any more
        return std::nullopt;
    // Brackets around an IPv6 host are display syntax; getaddrinfo takes the address without them.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    name.host = host;
    const std::string_view rest = display.substr(colon + 1);
    // Parsing stops at the first character that is no digit, which must be the end or the dot
    // before the screen. The screen itself is not examined, since it plays no part in connecting.
    // A sign or a number too large for unsigned is an error.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), name.number);
    if (error != std::errc() || end == rest.data() ||
        (end != rest.data() + rest.size() && *end != '.'))
        return std::nullopt;
    if (!name.protocol.empty() && name.protocol != "unix" && name.protocol != "tcp" &&
        name.protocol != "inet" && name.protocol != "inet6")
        return std::nullopt;
    return name;
}

// Rounds up, so that 0.4 ms left makes poll wait 1 ms instead of returning at once. A deadline
// already past gives 0, because poll takes a negative timeout as waiting without end.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Waits for the socket to be ready for the given events; false at the deadline or on an error.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        // Built anew on each pass, and the time left is computed again too, so repeated signals
        // cannot stretch the wait beyond the deadline.
        pollfd polled{fd, events, 0};
        const int ready = ::poll(&polled, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && (polled.revents & events) != 0;
    }
}

// Owns one descriptor, with -1 for none, and closes it when destroyed. Declaring the moves rules
// out copies, which would close the same descriptor twice.
struct Socket {
    int fd = -1;
    Socket() = default;
    explicit Socket(int value)
        : fd(value)
    {}
    Socket(Socket&& other) noexcept
        : fd(std::exchange(other.fd, -1))
    {}
    Socket& operator=(Socket&& other) noexcept
    {
        // The old descriptor goes to the other object, whose destructor closes it; for a
        // temporary, that is at the end of the statement.
        std::swap(fd, other.fd);
        return *this;
    }
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Connects without blocking past the deadline.
Socket connectBy(int family, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    Socket socket(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd < 0)
        return {};
    while (::connect(socket.fd, address, length) != 0) {
        if (errno == EINTR)
            continue;
        // Such a refusal leaves no connection in progress for poll to watch, hence the short sleep
        // and a new attempt. Once the deadline has passed, EAGAIN falls through to the test below,
        // which gives up.
        if (errno == EAGAIN && family == AF_UNIX && Clock::now() < deadline) {
            // A local server's queue is full: it takes the connection once it accepts others.
            ::usleep(1000);
            continue;
        }
        if (errno != EINPROGRESS || !waitFor(socket.fd, POLLOUT, deadline))
            return {};
        // A socket becomes writable when connecting fails as well as when it succeeds; SO_ERROR
        // tells which.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return {};
        break;
    }
    return socket;
}

// The local server's socket: the abstract one first, then the one in /tmp/.X11-unix, as libxcb.
Socket connectLocal(unsigned number, Clock::time_point deadline)
{
    Socket socket;
    for (const LocalSocketAddress& local : xServerSocketAddresses(number)) {
        socket = connectBy(AF_UNIX, reinterpret_cast<const sockaddr*>(&local.address), local.length,
                           deadline);
        if (socket.fd >= 0)
            break;
    }
    return socket;
}

// A name looked up on a thread of its own, so that a resolver that does not answer holds the
// start no longer than the deadline; the thread, if it outlives the wait, tidies up itself.
struct Lookup {
    // Guards the three fields below. Whichever side takes it second sees what the other decided: a
    // finished lookup belongs to the waiter, an abandoned one is freed by the thread.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    addrinfo* found = nullptr;
};

std::vector<sockaddr_storage> addressesOf(const std::string& host, unsigned port,
                                          Clock::time_point deadline)
{
    auto lookup = std::make_shared<Lookup>();
    // The captures are copies: the thread may outlive the caller's host string, and its share of
    // the record keeps the mutex alive for as long as it needs it.
    std::thread([lookup, host, port] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
            found = nullptr;
        const std::lock_guard lock(lookup->mutex);
        if (lookup->abandoned) {
            if (found)
                ::freeaddrinfo(found);
            return;
        }
        lookup->found = found;
        lookup->finished = true;
        lookup->done.notify_one();
    }).detach();
    std::unique_lock lock(lookup->mutex);
    // The predicate is checked once more at the timeout, so a result that arrives just then is
    // still used. Otherwise the flag is set with the mutex held, before the thread can hand over a
    // list that nobody would free.
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; })) {
        lookup->abandoned = true;
        return {};
    }
    std::vector<sockaddr_storage> addresses;
    for (const addrinfo* entry = lookup->found; entry; entry = entry->ai_next) {
        // Copied out of the resolver's list, which is freed before returning.
        sockaddr_storage address{};
        std::memcpy(&address, entry->ai_addr,
                    std::min<std::size_t>(entry->ai_addrlen, sizeof address));
        addresses.push_back(address);
    }
    if (lookup->found)
        ::freeaddrinfo(lookup->found);
    return addresses;
}

// Tries the addresses in the resolver's order until one connects, all within the same deadline.
// Display 1, for example, is looked up with port 6001, and an empty host, as in "tcp/:1", means
// localhost.
Socket connectTcp(const std::string& host, unsigned number, Clock::time_point deadline)
{
    for (const sockaddr_storage& address :
         addressesOf(host.empty() ? "localhost" : host, 6000 + number, deadline)) {
        const socklen_t length =
            address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        Socket socket = connectBy(address.ss_family, reinterpret_cast<const sockaddr*>(&address),
                                  length, deadline);
        if (socket.fd >= 0)
            return socket;
    }
    return {};
}

// The authority file's families (Xauth.h).
constexpr unsigned kFamilyInternet = 0;
constexpr unsigned kFamilyInternet6 = 6;
constexpr unsigned kFamilyLocal = 256;
constexpr unsigned kFamilyWild = 65535;

struct Cookie {
    std::string name;
    std::string data;
};

// What libxcb looks the cookie up by: the family and address of the server's end, a local one
// (a Unix socket, or TCP to the loopback address) by this machine's name.
std::pair<unsigned, std::string> authorityAddress(int fd)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    // The answer for a Unix socket, a loopback peer or a failed getpeername alike; the returns
    // below cover the remote addresses.
    std::pair<unsigned, std::string> local{kFamilyLocal, {}};
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        if (peer.ss_family == AF_INET) {
            const auto& in = reinterpret_cast<const sockaddr_in&>(peer);
            if (in.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
                return {kFamilyInternet,
                        std::string(reinterpret_cast<const char*>(&in.sin_addr), 4)};
        } else if (peer.ss_family == AF_INET6) {
            const auto& in6 = reinterpret_cast<const sockaddr_in6&>(peer);
            const char* bytes = reinterpret_cast<const char*>(&in6.sin6_addr);
            // An IPv4 peer reached through an IPv6 socket has its four bytes at the end, at 12 to
            // 15. It is looked up as IPv4, so it matches the entry written for that address.
            if (IN6_IS_ADDR_V4MAPPED(&in6.sin6_addr)) {
                in_addr_t v4 = 0;
                std::memcpy(&v4, bytes + 12, 4);
                if (v4 != htonl(INADDR_LOOPBACK))
                    return {kFamilyInternet, std::string(bytes + 12, 4)};
            } else if (!IN6_IS_ADDR_LOOPBACK(&in6.sin6_addr)) {
                return {kFamilyInternet6, std::string(bytes, 16)};
            }
        }
    }
    // Zeroed and given one byte less than its size, so the name ends in a zero even if gethostname
    // cuts it.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0)
        local.second = host;
    return local;
}

// An empty XAUTHORITY counts as unset. With no HOME either, the name is relative to the working
// directory.
std::string authorityFile()
{
    if (const char* file = std::getenv("XAUTHORITY"); file && *file)
        return file;
    if (const char* home = std::getenv("HOME"))
        return std::string(home) + "/.Xauthority";
    return ".Xauthority";
}

// The authority file's bytes, read with the system's calls alone (an iostream's first use costs
// the start its locale); one of more than a megabyte is no authority file.
std::string authorityBytes()
{
    constexpr std::size_t kLargest = std::size_t{1} << 20;
    const int fd = ::open(authorityFile().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string bytes;
    char chunk[4096];
    // The size is tested before each read, so at most one chunk beyond the limit is held, just
    // enough to show that the file is too large. An error in mid-file ends the loop and keeps the
    // bytes read so far.
    for (ssize_t got; bytes.size() <= kLargest && (got = ::read(fd, chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes.size() > kLargest ? std::string() : bytes;
}

// The cookie libXau's XauGetBestAuthByAddr picks for libxcb: the first entry for this address
// (or any, FamilyWild) and display (or any) of the most preferred kind.
std::optional<Cookie> cookieFor(unsigned family, const std::string& address, unsigned number)
{
    // In order of preference: the index is the rank, and a lower one wins.
    static constexpr std::string_view kKinds[] = {"XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1"};
    const std::string bytes = authorityBytes();
    if (bytes.empty())
        return std::nullopt;
    std::size_t at = 0;
    // Reads one field, a two-byte length with the high byte first and then that many bytes, and
    // moves past it. The bytes 00 12 announce 18, the length of "MIT-MAGIC-COOKIE-1". It returns
    // false, before reading beyond the end, when the file is cut short.
    const auto field = [&](std::string& value) {
        if (at + 2 > bytes.size())
            return false;
        const std::size_t length = (static_cast<unsigned char>(bytes[at]) << 8) |
                                   static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (at + length > bytes.size())
            return false;
        value = bytes.substr(at, length);
        at += length;
        return true;
    };
    const std::string display = std::to_string(number);
    std::optional<Cookie> best;
    // One past the last rank, meaning nothing found yet.
    std::size_t bestKind = std::size(kKinds);
    while (at + 2 <= bytes.size()) {
        const unsigned entryFamily = (static_cast<unsigned char>(bytes[at]) << 8) |
                                     static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        // All four fields are read before the entry is judged, because skipping one is the only
        // way to reach the next. A truncated entry ends the search but keeps the best found before
        // it.
        std::string entryAddress, entryNumber, name, data;
        if (!field(entryAddress) || !field(entryNumber) || !field(name) || !field(data))
            break;
        const bool forThis =
            entryFamily == kFamilyWild || (entryFamily == family && entryAddress == address);
        if (!forThis || (!entryNumber.empty() && entryNumber != display))
            continue;
        // Only ranks better than the current one are tried, so a second entry of the same kind
        // does not replace the first. After a find at rank 1, just rank 0 can still win, and at
        // rank 0 the search stops.
        for (std::size_t kind = 0; kind < bestKind; ++kind) {
            if (name == kKinds[kind]) {
                best = Cookie{name, data};
                bestKind = kind;
                break;
            }
        }
        if (bestKind == 0)
            break;
    }
    return best;
}

// Sends first and waits only when the socket's buffer is full. MSG_NOSIGNAL turns a connection
// closed by the server into an error here instead of a SIGPIPE, which would end the program by
// default.
bool writeAll(int fd, std::string_view bytes, Clock::time_point deadline)
{
    while (!bytes.empty()) {
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

// Fills the whole buffer or returns false. A recv of 0 means the server closed the connection, so
// a shorter answer counts as a failure.
bool readAll(int fd, char* into, std::size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        const ssize_t got = ::recv(fd, into, size, 0);
        if (got > 0) {
            into += got;
            size -= static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN && waitFor(fd, POLLIN, deadline))
            continue;
        return false;
    }
    return true;
}

// Pads to a multiple of four, as the X protocol lays out its setup request: 18 bytes get 2 zeros,
// and 16 get none, thanks to the outer remainder. The lengths sent in the header are those without
// the padding.
void appendPadded(std::string& request, const std::string& bytes)
{
    request += bytes;
    request.append((4 - bytes.size() % 4) % 4, '\0');
}

void appendCard16(std::string& request, std::size_t value)
{
    request += static_cast<char>(value & 0xff);  // little-endian, as the first byte says
    request += static_cast<char>((value >> 8) & 0xff);
}

}  // namespace

bool xServerAccepts(std::string_view display, std::chrono::milliseconds deadline, int* connection)
{
    const Clock::time_point end = Clock::now() + deadline;
    const std::optional<XDisplayName> name = parseXDisplay(display);
    if (!name)
        return false;
    // So ":0", "unix:0" and "unix/host:0" use the local socket, while "localhost:0" and "tcp/:0"
    // go over TCP.
    const bool local = name->protocol == "unix" ||
                       (name->protocol.empty() && (name->host.empty() || name->host == "unix"));
    Socket socket =
        local ? connectLocal(name->number, end) : connectTcp(name->host, name->number, end);
    if (socket.fd < 0)
        return false;

    // Taken from the connected socket rather than from the display's name, so a host name that
    // resolved to the loopback address is looked up as local.
    const auto [family, address] = authorityAddress(socket.fd);
    const std::optional<Cookie> cookie = cookieFor(family, address, name->number);
    // On this path nothing is sent, the socket closes on return, and `connection` is left as it
    // was.
    if (cookie && cookie->name != "MIT-MAGIC-COOKIE-1")
        return true;  // computed from the time and address with DES: libxcb's to do
    std::string request = "l";
    // Appended as a character, since a string literal would end at the zero. The header comes to
    // 12 bytes: these two and five 16-bit values. An 18-byte name and a 16-byte cookie then bring
    // the request to 12 + 20 + 16 = 48.
    request += '\0';
    appendCard16(request, 11);  // the protocol's version, 11.0
    appendCard16(request, 0);
    appendCard16(request, cookie ? cookie->name.size() : 0);
    appendCard16(request, cookie ? cookie->data.size() : 0);
    appendCard16(request, 0);
    if (cookie) {
        appendPadded(request, cookie->name);
        appendPadded(request, cookie->data);
    }
    // The setup reply begins with eight bytes whatever the outcome, the status first; the rest is
    // left unread.
    char answer[8] = {};
    // 1 is Success; 0 Failed and 2 Authenticate end libxcb's connection, and Qt with it.
    const bool accepted = writeAll(socket.fd, request, end) &&
                          readAll(socket.fd, answer, sizeof answer, end) && answer[0] == 1;
    // A descriptor the caller already holds there is closed before being replaced, so the variable
    // must start at -1 or at one it may lose. Taking the descriptor out of the Socket keeps its
    // destructor from closing it.
    if (accepted && connection) {
        if (*connection >= 0)
            ::close(*connection);
        *connection = std::exchange(socket.fd, -1);
    }
    return accepted;
}

bool waylandSocketUsable(std::string_view value)
{
    int fd = -1;
    // The whole value must be the number: "3" passes, while "3x", an empty text and "-1" do not.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fd);
    if (error != std::errc() || end == value.data() || end != value.data() + value.size() || fd < 0)
        return false;
    struct stat status {};
    // fstat fails on a number that is not open, and the mode rules out an open file or pipe.
    // Whether a compositor is at the other end is not tested.
    return ::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace crepomante
