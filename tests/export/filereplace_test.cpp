// Whole-file replacement, the way every file of the program is written, and what a killed writer
// leaves. A writer killed between creating its temporary file and the rename used to leave the hidden
// temporary for good (45 of 300 killed runs of fyr-razv --script); they piled up in the user's folder.
// What is not a regular file under the name is never replaced by one: a pattern written to /dev/null by
// root used to make it a regular file, and a link used to become a file in place of the file it named.

#include "export/filereplace.h"
#include "tests/files.h"
#include "tests/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

using testfiles::contentOf;
using testfiles::entriesOf;

namespace {

const std::string targetName = "200x290x300x400x0.5.scr";

bool putFile(const fs::path &file, const QByteArray &content)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// The id of a process that has ended and been reaped.
pid_t deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string temporaryOf(pid_t writer, const std::string &target = targetName)
{
    return "." + target + ".fyr-" + std::to_string(writer) + "-k3x9a0q7.tmp";
}

constexpr uid_t nobody = 65534;

// The write of another process, as the next run of the program makes it, by the given user where the
// tests may take another's ids; its result, -1 if it crashed.
int replaceInAnotherProcess(const fs::path &file, const std::string &bytes, uid_t user = ::geteuid())
{
    const pid_t writer = ::fork();
    if (writer == 0) {
        if (user != ::geteuid() && (::setegid(user) != 0 || ::seteuid(user) != 0))
            ::_exit(255);
        ::_exit(export_::replaceFile(file, bytes));
    }
    int status = 0;
    return writer > 0 && ::waitpid(writer, &status, 0) == writer && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                                      : -1;
}

mode_t modeOf(const fs::path &file)
{
    struct stat status
    {
    };
    return ::lstat(file.c_str(), &status) == 0 ? status.st_mode : 0;
}

// A reader of a pipe, there before the writer opens it: everything the writer writes until it closes,
// or, leaving early, the first byte only. The reader holds a write end of its own until it is done, so
// that the pipe does not end for it before the writer comes.
class PipeReader
{
public:
    PipeReader(const fs::path &pipe, bool leaveEarly)
        : m_fd(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
        , m_ownWriter(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_fd < 0 || m_ownWriter < 0 || ::fcntl(m_fd, F_SETFL, 0) != 0)
            return;
        m_reader = std::thread([this, leaveEarly] {
            char buffer[1 << 16];
            ssize_t got = 0;
            while ((got = ::read(m_fd, buffer, leaveEarly ? 1 : sizeof buffer)) > 0 && !leaveEarly)
                m_content.append(buffer, got);
            ::close(m_fd);
        });
    }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;
    ~PipeReader() { finish(); }

    bool isOpen() const { return m_reader.joinable(); }

    QByteArray finish()
    {
        if (m_ownWriter >= 0)
            ::close(m_ownWriter);
        m_ownWriter = -1;
        if (m_reader.joinable())
            m_reader.join();
        return m_content;
    }

private:
    int m_fd;
    int m_ownWriter;
    std::thread m_reader;
    QByteArray m_content;
};

bool makeSocket(const fs::path &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path)
        return false;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound
        = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

enum class Entry { File, LockedFile, Link, Folder };
Q_DECLARE_METATYPE(Entry)

class FileReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFile();
    void symbolicLinks_data();
    void symbolicLinks();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void writtenInto_data();
    void writtenInto();
    void notReplaced_data();
    void notReplaced();
    void failure_data();
    void failure();
    void staleTemporaries_data();
    void staleTemporaries();
    void staleTemporariesLookedForOncePerFolder_data();
    void staleTemporariesLookedForOncePerFolder();
    void killedWriters();

private:
    fs::path folder() const { return m_folders.back()->path().toStdString(); }

    // Each case's folder stays until the end, so that no later folder has an earlier one's inode: a
    // process looks through a folder for stale temporaries once, and knows it by its inode.
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

void FileReplaceTest::init()
{
    m_folders.push_back(std::make_unique<QTemporaryDir>());
    QVERIFY(m_folders.back()->isValid());
}

// Permissions as for any file the program creates, not those of a private temporary file.
void FileReplaceTest::newFile()
{
    const fs::path file = folder() / targetName;
    QCOMPARE(export_::replaceFile(file, "new"), 0);
    QCOMPARE(contentOf(file), QByteArray("new"));
    QCOMPARE(entriesOf(folder()), QStringList { QString::fromStdString(targetName) });

    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status
    {
    };
    QCOMPARE(::stat(file.c_str(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
}

enum class Links { ToFileElsewhere, RelativeToFileElsewhere, Chain, ToMissingFile };
Q_DECLARE_METATYPE(Links)

void FileReplaceTest::symbolicLinks_data()
{
    QTest::addColumn<Links>("links");
    QTest::newRow("link to a file in another folder") << Links::ToFileElsewhere;
    // Read from the link's folder, not from the working folder.
    QTest::newRow("relative link to a file in another folder") << Links::RelativeToFileElsewhere;
    QTest::newRow("chain of links across folders") << Links::Chain;
    QTest::newRow("link to a file not made yet") << Links::ToMissingFile;
}

// A link stays a link, and the file it ends in takes the new content, replaced whole in its own
// folder: the temporary is made beside the file, so the rename stays within one folder, and no
// temporary is left in either.
void FileReplaceTest::symbolicLinks()
{
    QFETCH(Links, links);
    const fs::path here = folder() / "here";
    const fs::path elsewhere = folder() / "elsewhere";
    fs::create_directory(here);
    fs::create_directory(elsewhere);
    const fs::path link = here / targetName;
    const fs::path file = elsewhere / "plan.scr";
    constexpr mode_t kept = 0640;
    if (links != Links::ToMissingFile) {
        QVERIFY(putFile(file, "earlier"));
        QCOMPARE(::chmod(file.c_str(), kept), 0);
    }
    QStringList elsewhereEntries { "plan.scr" };
    switch (links) {
    case Links::ToFileElsewhere:
    case Links::ToMissingFile:
        fs::create_symlink(file, link);
        break;
    case Links::RelativeToFileElsewhere:
        fs::create_symlink("../elsewhere/plan.scr", link);
        break;
    case Links::Chain:
        fs::create_symlink(elsewhere / "middle", link);
        fs::create_symlink("plan.scr", elsewhere / "middle");
        elsewhereEntries.prepend("middle");
        break;
    }
    const fs::path pointed = fs::read_symlink(link);

    QCOMPARE(export_::replaceFile(link, "new"), 0);
    QVERIFY(fs::is_symlink(link));
    QCOMPARE(fs::read_symlink(link), pointed);
    QCOMPARE(contentOf(file), QByteArray("new"));
    QVERIFY(S_ISREG(modeOf(file)));
    if (links != Links::ToMissingFile)
        QCOMPARE(modeOf(file) & 07777, kept);
    QCOMPARE(entriesOf(here), QStringList { QString::fromStdString(targetName) });
    QCOMPARE(entriesOf(elsewhere), elsewhereEntries);
}

void FileReplaceTest::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    // A pattern kept private came back readable by all (600 as 644).
    QTest::newRow("private") << 0600 << false;
    QTest::newRow("group may read") << 0640 << false;
    QTest::newRow("executable") << 0755 << false;
    // Another owner can be given only by a privileged process, such as the tests' when they run as root.
    if (::geteuid() == 0)
        QTest::newRow("another user's, all may write") << 0666 << true;
}

// The permissions, the owner and the group of the file replaced, not those of a new file.
void FileReplaceTest::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    const fs::path file = folder() / targetName;
    QVERIFY(putFile(file, "earlier"));
    QCOMPARE(::chmod(file.c_str(), static_cast<mode_t>(mode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(file.c_str(), nobody, nobody), 0);

    QCOMPARE(export_::replaceFile(file, "new"), 0);
    QCOMPARE(contentOf(file), QByteArray("new"));
    struct stat status
    {
    };
    QCOMPARE(::stat(file.c_str(), &status), 0);
    QCOMPARE(static_cast<int>(status.st_mode & 07777), mode);
    if (otherOwner) {
        QCOMPARE(status.st_uid, nobody);
        QCOMPARE(status.st_gid, static_cast<gid_t>(nobody));
    }
}

enum class Into { CharacterDevice, LinkToDevice, PipeWithReader };
Q_DECLARE_METATYPE(Into)

void FileReplaceTest::writtenInto_data()
{
    QTest::addColumn<Into>("into");
    QTest::newRow("character device") << Into::CharacterDevice;
    QTest::newRow("link to a character device") << Into::LinkToDevice;
    QTest::newRow("pipe with a reader") << Into::PipeWithReader;
}

// A device or a pipe takes the bytes and stays what it was. More bytes than a pipe holds at once: the
// writes after the first wait for the reader.
void FileReplaceTest::writtenInto()
{
    QFETCH(Into, into);
    const std::string bytes(1 << 20, 'p');
    fs::path name = "/dev/null";
    std::unique_ptr<PipeReader> reader;
    switch (into) {
    case Into::CharacterDevice:
        break;
    case Into::LinkToDevice:
        name = folder() / targetName;
        fs::create_symlink("/dev/null", name);
        break;
    case Into::PipeWithReader:
        name = folder() / targetName;
        QCOMPARE(::mkfifo(name.c_str(), 0600), 0);
        reader = std::make_unique<PipeReader>(name, false);
        QVERIFY(reader->isOpen());
        break;
    }
    const mode_t before = modeOf(name);

    QCOMPARE(export_::replaceFile(name, bytes), 0);
    QCOMPARE(modeOf(name), before);
    QVERIFY(S_ISCHR(modeOf("/dev/null")));
    if (reader)
        QCOMPARE(reader->finish(), QByteArray::fromStdString(bytes));
    if (into != Into::CharacterDevice)
        QCOMPARE(entriesOf(folder()), QStringList { QString::fromStdString(targetName) });
}

enum class Kept {
    PipeWithoutReader,
    PipeReaderLeaves,
    Folder,
    Socket,
    LinkLoop,
    ReadOnlyFile,
    OtherUsersFile,
    OtherUsersFileForUser
};
Q_DECLARE_METATYPE(Kept)

void FileReplaceTest::notReplaced_data()
{
    QTest::addColumn<Kept>("kept");
    QTest::addColumn<int>("error");
    // At once, not waiting for a reader that may never come.
    QTest::newRow("pipe nobody reads") << Kept::PipeWithoutReader << ENXIO;
    // Told as a failure, not ending the writer by SIGPIPE.
    QTest::newRow("pipe whose reader goes away") << Kept::PipeReaderLeaves << EPIPE;
    QTest::newRow("folder") << Kept::Folder << EISDIR;
    QTest::newRow("socket") << Kept::Socket << ENXIO;
    QTest::newRow("loop of links") << Kept::LinkLoop << ELOOP;
    // Refused for root too, whom the system lets open any file: the owner's write bit is off.
    QTest::newRow("read-only file") << Kept::ReadOnlyFile << EACCES;
    // Its folder lets the file be replaced, its permissions do not. Root is held to them as the ordinary
    // user is, whom the system holds to them.
    if (::geteuid() == 0) {
        QTest::newRow("another user's file all may read, for root") << Kept::OtherUsersFile << EACCES;
        QTest::newRow("another user's file all may read, for a user")
            << Kept::OtherUsersFileForUser << EACCES;
    }
}

// What is under the name and is not a regular file the user may write stays as it was, no temporary
// beside it, and the result tells why.
void FileReplaceTest::notReplaced()
{
    QFETCH(Kept, kept);
    QFETCH(int, error);
    const fs::path name = folder() / targetName;
    QStringList entries { QString::fromStdString(targetName) };
    std::unique_ptr<PipeReader> reader;
    switch (kept) {
    case Kept::PipeWithoutReader:
    case Kept::PipeReaderLeaves:
        QCOMPARE(::mkfifo(name.c_str(), 0600), 0);
        if (kept == Kept::PipeReaderLeaves) {
            reader = std::make_unique<PipeReader>(name, true);
            QVERIFY(reader->isOpen());
        }
        break;
    case Kept::Folder:
        fs::create_directory(name);
        break;
    case Kept::Socket:
        QVERIFY(makeSocket(name));
        break;
    case Kept::LinkLoop:
        fs::create_symlink("loop", name);
        fs::create_symlink(targetName, folder() / "loop");
        entries.append("loop");
        break;
    case Kept::ReadOnlyFile:
    case Kept::OtherUsersFile:
    case Kept::OtherUsersFileForUser:
        QVERIFY(putFile(name, "earlier"));
        QCOMPARE(::chmod(name.c_str(), kept == Kept::ReadOnlyFile ? 0444 : 0644), 0);
        if (kept == Kept::OtherUsersFile)
            QCOMPARE(::chown(name.c_str(), nobody, nobody), 0);
        if (kept == Kept::OtherUsersFileForUser)
            QCOMPARE(::chmod(folder().c_str(), 0777), 0);
        break;
    }
    const mode_t before = modeOf(name);

    const std::string bytes(1 << 20, 'p');
    QCOMPARE(kept == Kept::OtherUsersFileForUser ? replaceInAnotherProcess(name, bytes, nobody)
                                                 : export_::replaceFile(name, bytes),
        error);
    QCOMPARE(modeOf(name), before);
    if (S_ISREG(before))
        QCOMPARE(contentOf(name), QByteArray("earlier"));
    QCOMPARE(entriesOf(folder()), entries);
}

enum class Failure { FolderMissing, NameTakenByFolder, DiskFullPartWay };
Q_DECLARE_METATYPE(Failure)

void FileReplaceTest::failure_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("error");
    QTest::newRow("folder missing") << Failure::FolderMissing << ENOENT;
    QTest::newRow("name taken by a folder") << Failure::NameTakenByFolder << EISDIR;
    QTest::newRow("disk full part-way") << Failure::DiskFullPartWay << EFBIG;
}

// The earlier file keeps its content and no temporary stays behind.
void FileReplaceTest::failure()
{
    QFETCH(Failure, failure);
    QFETCH(int, error);

    const fs::path target = folder() / targetName;
    const QByteArray earlier = "_osmode\r\n0\r\n";
    fs::path earlierFile = target;
    int result = 0;
    switch (failure) {
    case Failure::FolderMissing:
        result = export_::replaceFile(folder() / "missing" / targetName, "new");
        break;
    case Failure::NameTakenByFolder:
        fs::create_directory(target);
        earlierFile = target / "inside.txt";
        QVERIFY(putFile(earlierFile, earlier));
        result = export_::replaceFile(target, "new");
        break;
    case Failure::DiskFullPartWay: {
        QVERIFY(putFile(target, earlier));
        const FileSizeLimit limit(1000);
        result = export_::replaceFile(target, std::string(3000, '7'));
        break;
    }
    }
    QCOMPARE(result, error);
    if (failure != Failure::FolderMissing)
        QCOMPARE(contentOf(earlierFile), earlier);
    QCOMPARE(entriesOf(folder()),
        failure == Failure::FolderMissing ? QStringList()
                                          : QStringList { QString::fromStdString(targetName) });
}

void FileReplaceTest::staleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("removed");

    const auto row = [](const char *rowName, const std::string &name, Entry entry, bool removed) {
        QTest::newRow(rowName) << QString::fromStdString(name) << entry << removed;
    };
    const pid_t dead = deadProcess();
    const std::string deadId = std::to_string(dead);
    row("temporary of a writer that is gone", temporaryOf(dead), Entry::File, true);
    row("temporary for another file of the folder", temporaryOf(dead, "plan.dxf"), Entry::File, true);
    row("temporary of a live writer", temporaryOf(::getpid()), Entry::File, false);
    row("temporary of a live process id 1", temporaryOf(1), Entry::File, false);
    // A writer on another machine or in another container: its process id means nothing here, the
    // lock it holds on its temporary does.
    row("temporary locked by a writer unknown here", temporaryOf(dead), Entry::LockedFile, false);
    row("earlier random name without a process id", "." + targetName + ".k3x9a0q7", Entry::File, false);
    row("not hidden", targetName + ".fyr-" + deadId + "-k3x9a0q7.tmp", Entry::File, false);
    row("ending of seven letters", "." + targetName + ".fyr-" + deadId + "-k3x9a0q.tmp", Entry::File, false);
    row("capital letters", "." + targetName + ".fyr-" + deadId + "-K3X9A0Q7.tmp", Entry::File, false);
    row("no process id", "." + targetName + ".fyr--k3x9a0q7.tmp", Entry::File, false);
    row("other ending", "." + targetName + ".fyr-" + deadId + "-k3x9a0q7.tmp~", Entry::File, false);
    row("other mark", "." + targetName + ".fir-" + deadId + "-k3x9a0q7.tmp", Entry::File, false);
    row("our name on a symbolic link", temporaryOf(dead), Entry::Link, false);
    row("our name on a folder", temporaryOf(dead), Entry::Folder, false);
}

// The first write in the folder removes the temporaries of writers that are gone, and nothing else.
void FileReplaceTest::staleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(bool, removed);

    const fs::path path = folder() / name.toStdString();
    const fs::path pointed = folder() / "pointed.txt";
    int lockHolder = -1;
    switch (entry) {
    case Entry::File:
        QVERIFY(putFile(path, "partial"));
        break;
    case Entry::LockedFile:
        QVERIFY(putFile(path, "partial"));
        lockHolder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        QVERIFY(lockHolder >= 0 && ::flock(lockHolder, LOCK_EX) == 0);
        break;
    case Entry::Link:
        QVERIFY(putFile(pointed, "pointed"));
        fs::create_symlink(pointed, path);
        break;
    case Entry::Folder:
        fs::create_directory(path);
        break;
    }

    QCOMPARE(export_::replaceFile(folder() / targetName, "new"), 0);
    if (lockHolder >= 0)
        ::close(lockHolder);
    QCOMPARE(fs::exists(fs::symlink_status(path)), !removed);
    QCOMPARE(contentOf(folder() / targetName), QByteArray("new"));
    if (entry == Entry::Link)
        QCOMPARE(contentOf(pointed), QByteArray("pointed"));
}

enum class Spelling { Same, WithDot, ThroughLink };
Q_DECLARE_METATYPE(Spelling)

void FileReplaceTest::staleTemporariesLookedForOncePerFolder_data()
{
    QTest::addColumn<Spelling>("spelling");
    QTest::newRow("the same name") << Spelling::Same;
    QTest::newRow("another spelling") << Spelling::WithDot;
    QTest::newRow("a link to the folder") << Spelling::ThroughLink;
}

// A process looks through a folder once, on its first write there, not at every file: a batch into a
// folder of 100,000 files took 97 s for 1,000 rows. A temporary left after that stays for the next
// process, however this one spells the folder.
void FileReplaceTest::staleTemporariesLookedForOncePerFolder()
{
    QFETCH(Spelling, spelling);
    fs::path again = folder();
    switch (spelling) {
    case Spelling::Same:
        break;
    case Spelling::WithDot:
        again /= ".";
        break;
    case Spelling::ThroughLink:
        fs::create_symlink(folder(), folder() / "same");
        again /= "same";
        break;
    }
    QCOMPARE(export_::replaceFile(folder() / targetName, "first"), 0);
    const fs::path stale = folder() / temporaryOf(deadProcess());
    QVERIFY(putFile(stale, "partial"));

    QCOMPARE(export_::replaceFile(again / targetName, "second"), 0);
    QVERIFY(fs::exists(stale));
    QCOMPARE(replaceInAnotherProcess(folder() / targetName, "third"), 0);
    QVERIFY(!fs::exists(stale));
    QCOMPARE(contentOf(folder() / targetName), QByteArray("third"));
}

// Writers killed at random moments of their write: the file is always the complete old or the
// complete new one, and the next process to write leaves no temporary of theirs.
void FileReplaceTest::killedWriters()
{
    constexpr int kills = 100;
    constexpr std::size_t size = 1 << 20;
    const fs::path target = folder() / targetName;
    const auto version = [](int k) {
        std::string bytes = "version " + std::to_string(k) + "\r\n";
        bytes.resize(size, static_cast<char>('a' + k % 26));
        return bytes;
    };

    // How long one write takes here: the kills fall within that time after the writer starts.
    const auto start = std::chrono::steady_clock::now();
    QCOMPARE(export_::replaceFile(target, version(0)), 0);
    const auto writeTime
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    QByteArray current = QByteArray::fromStdString(version(0));

    std::mt19937 random(20261216);
    std::uniform_int_distribution<long> moment(0, 3 * writeTime.count() / 2);
    int killedMidway = 0;
    for (int k = 1; k <= kills; ++k) {
        const std::string bytes = version(k);
        int started[2];
        QCOMPARE(::pipe(started), 0);
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            ::close(started[0]);
            const char go = 1;
            if (::write(started[1], &go, 1) != 1)
                ::_exit(2);
            ::_exit(export_::replaceFile(target, bytes) == 0 ? 0 : 1);
        }
        ::close(started[1]);
        char go = 0;
        QCOMPARE(::read(started[0], &go, 1), ssize_t(1));
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        killedMidway += WIFSIGNALED(status) ? 1 : 0;

        const QByteArray now = contentOf(target);
        QVERIFY2(now == current || now == QByteArray::fromStdString(bytes), qPrintable(QString::number(k)));
        current = now;
    }
    QVERIFY(killedMidway > 0);

    QCOMPARE(replaceInAnotherProcess(target, "last"), 0);
    QCOMPARE(entriesOf(folder()), QStringList { QString::fromStdString(targetName) });
}

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "filereplace_test.moc"
