#include "export/filereplace.h"

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace export_ {

namespace {

constexpr int nameAttempts = 100;
constexpr std::size_t keptNameLength = 100; // of the target's name, so the result stays a valid name

// A name beside the target that no user would give a file: hidden, with a random ending.
std::string temporaryName(const std::filesystem::path &target, std::mt19937 &random)
{
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string name = "." + target.filename().string().substr(0, keptNameLength) + ".";
    for (int i = 0; i < 8; ++i)
        name += letters[pick(random)];
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    return (folder / name).string();
}

// A file created under a name no other file has; removed again unless it is renamed to its target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target);
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_created && !m_renamed)
            ::unlink(m_path.c_str());
    }

    // Each step does nothing once one has failed; error() then holds the first failure.
    void write(std::string_view bytes);
    void close();
    void renameTo(const std::filesystem::path &target);
    int error() const { return m_error; }

private:
    bool failed() const { return m_error != 0; }
    void fail(int error) { m_error = error; }

    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_renamed = false;
};

// Created exclusively, so it follows no link and replaces no file; the permissions are those any new
// file of the program gets.
TemporaryFile::TemporaryFile(const std::filesystem::path &target)
{
    std::mt19937 random(std::random_device {}());
    for (int attempt = 0; attempt < nameAttempts && !m_created && !failed(); ++attempt) {
        m_path = temporaryName(target, random);
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        m_created = m_fd >= 0;
        if (!m_created && errno != EEXIST && errno != EINTR)
            fail(errno);
    }
    if (!m_created && !failed())
        fail(EEXIST);
}

void TemporaryFile::write(std::string_view bytes)
{
    while (!failed() && !bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        else
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TemporaryFile::close()
{
    if (failed())
        return;
    // A full disk may show only when the data reach it, so they must have reached it before the
    // file replaces the earlier one.
    if (::fsync(m_fd) != 0) {
        fail(errno);
        return;
    }
    const int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0)
        fail(errno);
}

void TemporaryFile::renameTo(const std::filesystem::path &target)
{
    if (failed())
        return;
    if (::rename(m_path.c_str(), target.c_str()) != 0)
        fail(errno);
    else
        m_renamed = true;
}

} // namespace

int replaceFile(const std::filesystem::path &file, std::string_view bytes)
{
    TemporaryFile temporary(file);
    temporary.write(bytes);
    temporary.close();
    temporary.renameTo(file);
    return temporary.error();
}

} // namespace export_
