// Whole-file replacement, the way every file of the program is written, and what a killed writer
// leaves. A writer killed between creating its temporary file and the rename used to leave the hidden
// temporary for good (45 of 300 killed runs of fyr-razv --script); they piled up in the user's folder.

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

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

} // namespace

enum class Entry { File, LockedFile, Link, Folder };
Q_DECLARE_METATYPE(Entry)

class FileReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFile();
    void symbolicLinkReplaced();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void failure_data();
    void failure();
    void staleTemporaries_data();
    void staleTemporaries();
    void killedWriters();

private:
    fs::path folder() const { return m_folder->path().toStdString(); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void FileReplaceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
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

// The name is what the user gave: a link of that name becomes the file, what it pointed to is kept.
void FileReplaceTest::symbolicLinkReplaced()
{
    const fs::path pointed = folder() / "elsewhere.scr";
    const fs::path file = folder() / targetName;
    QVERIFY(putFile(pointed, "earlier"));
    fs::create_symlink(pointed, file);
    QCOMPARE(export_::replaceFile(file, "new"), 0);
    QVERIFY(!fs::is_symlink(file));
    QCOMPARE(contentOf(file), QByteArray("new"));
    QCOMPARE(contentOf(pointed), QByteArray("earlier"));
}

void FileReplaceTest::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");
    // A pattern kept private came back readable by all (600 as 644).
    QTest::newRow("private") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("read-only") << 0444;
    QTest::newRow("executable") << 0755;
}

// The permissions, the owner and the group of the file replaced, not those of a new file. Another
// owner can be given only by a privileged process, such as the tests' when they run as root.
void FileReplaceTest::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    const fs::path file = folder() / targetName;
    QVERIFY(putFile(file, "earlier"));
    QCOMPARE(::chmod(file.c_str(), static_cast<mode_t>(mode)), 0);
    const bool otherOwner = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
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

// The next write in the folder removes the temporaries of writers that are gone, and nothing else.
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

// Writers killed at random moments of their write: the file is always the complete old or the
// complete new one, and the next write leaves no temporary of theirs.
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

    QCOMPARE(export_::replaceFile(target, "last"), 0);
    QCOMPARE(entriesOf(folder()), QStringList { QString::fromStdString(targetName) });
}

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "filereplace_test.moc"
