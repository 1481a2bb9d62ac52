// The settings file when the name holds anything but a regular file. The window reads the file on every
// activation and fyr-razv before each script: a FIFO of that name once held the open until some writer
// came, so both froze; a device like /dev/zero gave six zero bytes as the snap mode. Anything that is
// not a regular file counts as a file that exists but cannot be read: an empty value, at once.

#include "export/settings.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Kind { Fifo, Socket, Device, Folder };

// Puts a file of the kind at `path`; false when the system refuses it.
bool makeSpecialFile(Kind kind, const std::filesystem::path &path)
{
    switch (kind) {
    case Kind::Fifo:
        return ::mkfifo(path.c_str(), 0666) == 0;
    case Kind::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || path.string().size() >= sizeof address.sun_path)
            return false;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd); // the socket file stays in the folder
        return bound;
    }
    case Kind::Device: {
        // A link to a device that never ends and never blocks: reading it as a file gives zero bytes.
        std::error_code error;
        std::filesystem::create_symlink("/dev/zero", path, error);
        return !error;
    }
    case Kind::Folder:
        return std::filesystem::create_directory(path);
    }
    return false;
}

// Opening the FIFO for writing lets a reader that waits in its open go on.
void releaseWaitingReader(const std::filesystem::path &fifo)
{
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class SettingsSpecialTest : public QObject
{
    Q_OBJECT

private slots:
    void notARegularFile_data();
    void notARegularFile();
};

void SettingsSpecialTest::notARegularFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("FIFO without a writer") << Kind::Fifo;
    QTest::newRow("socket") << Kind::Socket;
    QTest::newRow("link to the endless device /dev/zero") << Kind::Device;
    QTest::newRow("folder") << Kind::Folder;
}

void SettingsSpecialTest::notARegularFile()
{
    QFETCH(Kind, kind);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::filesystem::path path
        = std::filesystem::path(folder.path().toStdString()) / export_::settingsFileName;
    if (!makeSpecialFile(kind, path))
        QSKIP("the system refuses to make such a file here");

    auto reading = std::async(std::launch::async, [&path] { return export_::readOsmode(path); });
    const bool finished = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished && kind == Kind::Fifo)
        releaseWaitingReader(path);
    const std::optional<std::string> osmode = reading.get();
    QVERIFY2(finished, "the reading waited for a writer");
    QVERIFY(osmode.has_value());
    QCOMPARE(QByteArray::fromStdString(*osmode), QByteArray());
}

QTEST_GUILESS_MAIN(SettingsSpecialTest)
#include "settings_nonregular_test.moc"
