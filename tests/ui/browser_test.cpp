// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/drive_roots.h"
#include "platform/settings_keys.h"
#include "playlist/entry_path.h"
#include "playlist/file_name_codec.h"
#include "tests/support/eventually.h"
#include "tests/support/folder_opens.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "ui/controls/drive_list.h"

namespace {

// How long the lists may take to notice a change of their folder: the watch waits for a burst to
// settle first.
constexpr int kNoticeMs = 5000;

QString StartDrive() {
    return DriveRootOf(NativeFolderPath(TestWorkFolder()), AvailableDriveRoots());
}

}  // namespace

// The drive list shows the drive of the folder shown, and the next start opens that folder.
TEST(Browser, DriveAndFolderAgreeAcrossARestart) {
    const QString work = NativeFolderPath(TestWorkFolder());
    const QString otherDrive = MakeFolder("drive2", {"c.wav"});
    const QString onOtherDrive = MakeFolder("drive2/albums", {"d.mp3"});
    const QString music = MakeFolder("music", {"a.mp3"});
    struct Case {
        const char* what;
        QStringList walk;  // folders opened after choosing the other drive
        QString drive;     // the drive list afterwards
        QString folder;    // and the folder, in this run and at the next start
        QStringList files;
    } cases[] = {
        {"stay on its root", {}, otherDrive, otherDrive, {"c.wav"}},
        {"down into a folder of it", {onOtherDrive}, otherDrive, onOtherDrive, {"d.mp3"}},
        {"up out of it", {work}, StartDrive(), work, {}},
        {"out of it and into another folder", {work, music}, StartDrive(), music, {"a.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto window = OpenMainWindow({otherDrive});
            ASSERT_TRUE(window->Drive1->setDrive(otherDrive));
            for (const QString& folder : c.walk) BrowseTo(*window, folder);
            EXPECT_EQ(window->Drive1->driveRoot(), c.drive);
            EXPECT_EQ(window->Dir1->path(), c.folder);
            window->close();
        }
        EXPECT_EQ(ReadAppSetting(Setting::Drive), c.drive);
        auto window = OpenMainWindow({otherDrive});
        EXPECT_EQ(window->Drive1->driveRoot(), c.drive);
        EXPECT_EQ(window->Dir1->path(), c.folder);
        EXPECT_EQ(window->File1->items(), c.files);
        window->close();
    }
}

// A drive whose root can't be opened (no medium) leaves the browser where it was, the drive list
// included.
TEST(Browser, ADriveThatCantBeOpenedLeavesTheDriveListOnTheFoldersDrive) {
    const QString music = MakeFolder("music", {"a.mp3"});
    const QString noMedium = WorkPath("drive-without-medium");  // a root with nothing mounted
    auto window = OpenMainWindow({noMedium});
    BrowseTo(*window, music);
    EXPECT_TRUE(window->Drive1->setDrive(noMedium));
    EXPECT_EQ(window->Dir1->path(), music);
    EXPECT_EQ(window->File1->items(), QStringList{"a.mp3"});
    EXPECT_EQ(window->Drive1->driveRoot(), StartDrive());
}

// Files and folders that appear in or leave the shown folder show without visiting it again.
TEST(Browser, TheListsFollowTheShownFolder) {
    const QString music = MakeFolder("music", {"a.mp3", "b.mp3", "c.mp3"});
    auto window = OpenMainWindow();
    BrowseTo(*window, music);
    window->File1->setListIndex(1);  // b.mp3

    // A burst of new files: they show, the selection stays on the same name.
    for (const char* name : {"0.mp3", "00.mp3", "notes.txt"}) WriteBytes(music + "/" + name, {});
    QDir(music).mkdir("extra");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->File1->listCount() == 5; }, kNoticeMs));
    EXPECT_EQ(window->File1->items(), QStringList({"0.mp3", "00.mp3", "a.mp3", "b.mp3", "c.mp3"}));
    EXPECT_EQ(window->File1->listIndex(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Dir1->items().last().trimmed() == "extra"; },
                                kNoticeMs));
    EXPECT_EQ(window->Dir1->item(window->Dir1->listIndex()).trimmed(), "music");

    // The selected file is deleted: it leaves the list and can't be added.
    QFile::remove(music + "/b.mp3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->File1->listCount() == 4; }, kNoticeMs));
    EXPECT_EQ(window->File1->listIndex(), -1);
    window->lblAdd_Click();
    EXPECT_EQ(window->playlist().count(), 0);

    // The folder shown is deleted: the browser moves up to the folder that held it.
    QDir(music).removeRecursively();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Dir1->path() != music; }, kNoticeMs));
    EXPECT_EQ(window->Dir1->path(), NativeFolderPath(TestWorkFolder()));
    EXPECT_EQ(window->File1->path(), window->Dir1->path());
}

// Opening a folder that can't be opened leaves the highlight on the folder shown.
TEST(Browser, AFolderThatCantBeOpenedDoesntKeepTheHighlight) {
    const QString music = MakeFolder("music", {"a.mp3"});
    const QString gone = MakeFolder("music/gone");
    auto window = OpenMainWindow();
    window->show();
    BrowseTo(*window, music);
    const int shownRow = window->Dir1->listIndex();
    QDir(gone).removeRecursively();  // before the folder list could notice
    window->Dir1->setListIndex(window->Dir1->listCount() - 1);
    window->Dir1->setFocus();
    QTest::keyClick(window->Dir1, Qt::Key_Return);
    EXPECT_EQ(window->Dir1->path(), music);
    EXPECT_EQ(window->Dir1->listIndex(), shownRow);
    EXPECT_EQ(window->File1->items(), QStringList{"a.mp3"});
}

#ifndef Q_OS_WIN
// A folder and a file whose names are bytes from an old disk, not UTF-8: the browser opens the
// folder, lists the file, and the playlist entry names the very same bytes.
TEST(Browser, NamesThatAreNotUtf8CanBeOpenedAndAdded) {
    const QByteArray folderBytes = QFile::encodeName(TestWorkFolder()) + "/\xcf\xe0\xef\xea\xe0";
    const QByteArray fileBytes = folderBytes + "/bad-\xff\xfe.mp3";
    ASSERT_EQ(::mkdir(folderBytes.constData(), 0700), 0);
    const int fd = ::open(fileBytes.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    auto window = OpenMainWindow();
    BrowseTo(*window, NativeFolderPath(TestWorkFolder()));
    window->Dir1->setListIndex(window->Dir1->listCount() - 1);
    window->Dir1->setFocus();
    QTest::keyClick(window->Dir1, Qt::Key_Return);
    EXPECT_EQ(EncodeFileName(window->Dir1->path()), folderBytes);
    ASSERT_EQ(window->File1->listCount(), 1);
    window->File1->setListIndex(0);
    window->lblAdd_Click();
    ASSERT_EQ(window->playlist().count(), 1);
    const QString entry = JoinEntryPath(FoldersOf(window->playlist().entries()).at(0),
                                        FileNamesOf(window->playlist().entries()).at(0));
    EXPECT_EQ(EncodeFileName(entry), fileBytes);
}
#endif

// Typing a folder's first letters in the folder list highlights it, whatever its level's
// indentation; the file list's type-ahead goes on working as before.
TEST(Browser, TypingANameHighlightsItInTheFolderList) {
    // The folder list shows the folders above the test's too, wherever the temporary folder is:
    // the folder typed for is named by letters that start none of them.
    const QStringList above = QDir::cleanPath(TestWorkFolder()).split('/', Qt::SkipEmptyParts);
    QString name;
    for (const QString candidate : {"music", "zither", "quartet"}) {
        name = candidate;
        if (std::none_of(above.begin(), above.end(), [&](const QString& folder) {
                return folder.startsWith(candidate.first(2), Qt::CaseInsensitive);
            }))
            break;
    }
    const QString music = MakeFolder(name, {"alpha.mp3", "beta.mp3"});
    for (const char* sub : {"Albums", "Best of", "Singles"}) MakeFolder(name + "/" + sub);
    auto window = OpenMainWindow();
    BrowseTo(*window, music);
    // The search starts below the highlighted folder, the one shown, as after a click.
    const int shownRow = window->Dir1->listIndex();
    const struct {
        QWidget* list;
        QString typed;
        QString highlighted;
    } cases[] = {
        {window->Dir1, "be", music + "/Best of"},
        {window->Dir1, "si", music + "/Singles"},
        {window->Dir1, name.first(2), music},
        {window->File1, "be", "beta.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        c.list->setFocus();
        window->Dir1->setListIndex(shownRow);
        window->File1->setListIndex(0);
        QTest::keyClicks(c.list, c.typed);
        EXPECT_EQ(c.list == window->Dir1 ? window->Dir1->selectedFolder()
                                         : window->File1->item(window->File1->listIndex()),
                  c.highlighted);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next search starts anew
    }
}

#ifdef Q_OS_LINUX
// Browsing into a folder reads it once for both lists (it may hold a million files).
TEST(Browser, AFolderIsReadOnceForBothLists) {
    const QString music = MakeFolder("music", {"a.mp3", "b.mp3"});
    MakeFolder("music/sub");
    auto window = OpenMainWindow();
    EXPECT_EQ(FolderOpensDuring(music, [&] { BrowseTo(*window, music); }), 1);
    EXPECT_EQ(window->Dir1->items().last().trimmed(), "sub");
    EXPECT_EQ(window->File1->items(), QStringList({"a.mp3", "b.mp3"}));
}
#endif

// A folder whose pass takes longer than the window's share is read on by a worker: the chain down
// to it shows at once, both lists fill once it is read, as a listing in the window fills them;
// leaving it before then shows the other folder alone; ">>" meanwhile adds all of it; another
// choice of types meanwhile is looked at once it is read.
TEST(Browser, ALargeFolderIsReadOnAWorker) {
    QStringList names;
    for (int i = 0; i < 500; ++i) names.append(QStringLiteral("Track %1.mp3").arg(i));
    const QString large = MakeFolder("large", names + QStringList{"Track.flac"});
    MakeFolder("large/sub");
    const QString small = MakeFolder("small", {"a.wav"});
    auto window = OpenMainWindow();
    // Shown, with a share that no machine exceeds: a sanitized build takes more than a frame for
    // 500 names.
    window->show();
    window->Dir1->setReadingBudgetMs(60000);
    BrowseTo(*window, large);
    const QStringList inWindowFolders = window->Dir1->items();
    const QStringList inWindowFiles = window->File1->items();
    ASSERT_EQ(inWindowFiles.size(), 500);
    BrowseTo(*window, small);
    const QStringList smallFolders = window->Dir1->items();

    // No share at all: every pass ends on a worker.
    window->Dir1->setReadingBudgetMs(0);
    BrowseTo(*window, large);
    EXPECT_EQ(window->Dir1->path(), large);
    EXPECT_EQ(window->File1->listCount(), 0);
    EXPECT_EVENTUALLY_EQ(window->File1->items(), inWindowFiles, 15000);
    EXPECT_EQ(window->Dir1->items(), inWindowFolders);

    BrowseTo(*window, small);
    BrowseTo(*window, large);
    BrowseTo(*window, small);
    QTest::qWait(200);  // room for a reading that wasn't cancelled to show itself
    EXPECT_EQ(window->File1->items(), QStringList({"a.wav"}));
    EXPECT_EQ(window->Dir1->path(), small);
    EXPECT_EQ(window->Dir1->items(), smallFolders);

    BrowseTo(*window, large);
    window->lblAddAll_Click();
    EXPECT_EQ(ShownEntries(*window).size(), 500);
    EXPECT_EQ(window->File1->items(), inWindowFiles);

    BrowseTo(*window, small);
    BrowseTo(*window, large);
    window->File1->setAllMedia(true);
    EXPECT_EVENTUALLY_EQ(window->File1->listCount(), 501, 15000);
}

// A change in a large folder shown is read on a worker as well: the lists show what they showed
// until it is read, the highlighted name stays highlighted, ">>" meanwhile adds the folder as it
// is now, and leaving the folder cancels the reading.
TEST(Browser, AChangeInALargeFolderIsReadOnAWorker) {
    QStringList names;
    for (int i = 0; i < 500; ++i) names.append(QStringLiteral("Track %1.mp3").arg(i));
    const QString large = MakeFolder("large", names);
    const QString small = MakeFolder("small", {"a.wav"});
    auto window = OpenMainWindow();
    window->show();
    BrowseTo(*window, large);
    EXPECT_EVENTUALLY_EQ(window->File1->listCount(), 500, 15000);
    window->File1->setListIndex(3);
    const QString highlighted = window->File1->item(3);

    // No share at all: every pass ends on a worker.
    window->Dir1->setReadingBudgetMs(0);
    MakeFolder("large", {"Track new.mp3"});
    MakeFolder("large/sub");
    window->Dir1->refresh();
    window->File1->refresh();
    EXPECT_EQ(window->File1->listCount(), 500);
    EXPECT_EVENTUALLY_EQ(window->File1->listCount(), 501, 15000);
    EXPECT_EVENTUALLY_EQ(window->Dir1->items().last().trimmed(), "sub", 15000);
    EXPECT_EQ(window->Dir1->selectedFolder(), large);
    EXPECT_EQ(window->File1->item(window->File1->listIndex()), highlighted);

    MakeFolder("large", {"Track newer.mp3"});
    window->File1->refresh();
    window->lblAddAll_Click();
    EXPECT_EQ(ShownEntries(*window).size(), 502);

    MakeFolder("large", {"Track newest.mp3"});
    window->Dir1->refresh();
    window->File1->refresh();
    BrowseTo(*window, small);
    QTest::qWait(200);  // room for a reading that wasn't cancelled to show itself
    EXPECT_EQ(window->File1->items(), QStringList({"a.wav"}));
    EXPECT_EQ(window->Dir1->path(), small);
}
