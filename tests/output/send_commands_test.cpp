// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "output/player_command.h"
#include "platform/command_line.h"
#include "tests/support/fake_player.h"
#include "tests/support/isolation.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_answer.h"
#include "ui/controls/output_buffer.h"
#include "ui/controls/skin_label.h"
#include "ui/frm_tools.h"

namespace {

// The command lines of the players, in the Windows form their users type.
TEST(PlayerCommandLine, JoinsCommandAndTemporaryPlaylist) {
    // Each case builds a line from a player command and TemporaryPlaylistPath, then compares it
    // with the expected text. The expected lines show the joining rules: a quoted WinAmp command
    // is followed directly by the path with no blank. An unquoted command, or one with arguments,
    // gets a blank before the path. A path holding a blank is itself quoted. Media Player puts "
    // /Open " before the path, even when the command is empty.
    const QString winamp = R"("C:\Program Files\Winamp\Winamp.exe")";
    const QString wmp = R"("C:\Program Files\Windows Media Player\wmplayer.exe")";
    const struct {
        const char* what;
        QString line;
        QString expected;
    } cases[] = {
        {"WinAmp, M3U",
         WinAmpCommandLine(winamp,
                           TemporaryPlaylistPath(R"(C:\Apps\Lists)", PlaylistType::M3U, u'\\')),
         R"("C:\Program Files\Winamp\Winamp.exe"C:\Apps\Lists\Temp\m3upl.m3u)"},
        {"WinAmp, PLS",
         WinAmpCommandLine(winamp,
                           TemporaryPlaylistPath(R"(C:\Apps\Lists)", PlaylistType::PLS, u'\\')),
         R"("C:\Program Files\Winamp\Winamp.exe"C:\Apps\Lists\Temp\plspl.pls)"},
        {"Media Player, WPL",
         MediaPlayerCommandLine(
             wmp, TemporaryPlaylistPath(R"(C:\Apps\Lists)", PlaylistType::WPL, u'\\')),
         R"("C:\Program Files\Windows Media Player\wmplayer.exe" /Open C:\Apps\Lists\Temp\wplpl.wpl)"},
        {"an unquoted command",
         WinAmpCommandLine(R"(C:\Winamp\winamp.exe)",
                           TemporaryPlaylistPath(R"(C:\Apps\Lists)", PlaylistType::M3U, u'\\')),
         R"(C:\Winamp\winamp.exe C:\Apps\Lists\Temp\m3upl.m3u)"},
        {"a command with arguments",
         WinAmpCommandLine(R"("/usr/bin/mpv" --no-config --length=0.3)",
                           TemporaryPlaylistPath("/opt/lyrantel", PlaylistType::M3U, u'/')),
         R"("/usr/bin/mpv" --no-config --length=0.3 /opt/lyrantel/Temp/m3upl.m3u)"},
        {"a drive's root as application folder",
         WinAmpCommandLine(winamp, TemporaryPlaylistPath(R"(E:\)", PlaylistType::M3U, u'\\')),
         R"("C:\Program Files\Winamp\Winamp.exe"E:\Temp\m3upl.m3u)"},
        {"no command, a blank in the folder",
         MediaPlayerCommandLine("",
                                TemporaryPlaylistPath(R"(C:\My Apps)", PlaylistType::WPL, u'\\')),
         R"( /Open "C:\My Apps\Temp\wplpl.wpl")"},
        {"the other player",
         OtherPlayerCommandLine("mpv",
                                TemporaryPlaylistPath("/opt/ly rantel", PlaylistType::PLS, u'/')),
         R"(mpv "/opt/ly rantel/Temp/plspl.pls")"},
    };
    // Each case was built when the array was made, so this loop only compares and names the
    // failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line, c.expected);
    }
}

// SetUp gives every test a window whose application folder holds a blank, a playlist of the two
// music files, and all three player commands set to the quoted fake player.
class SendCommand : public testing::Test {
protected:
    void SetUp() override {
        log_ = WorkPath("player.log");
        // The fake player records each start in this log, which WaitForFakePlayerStarts and
        // ReadFakePlayerLog read back.
        qputenv(kFakePlayerLogVariable, log_.toUtf8());
        appDir_ = MakeFolder("my app");  // a blank in the application folder
        const QString music = MakeFolder("music", {"a.mp3", "b.wav"});
        window_ = OpenMainWindow({}, appDir_);
        BrowseTo(*window_, music);
        window_->lblAddAll_Click();
        // The quotes keep the fake player's path one program even if it holds a blank.
        const QString player = '"' + FakePlayerPath() + '"';
        for (QLineEdit* box : {window_->tools().txtWAPath, window_->tools().txtMPPath,
                               window_->tools().txtOthPlPath})
            box->setText(player);
    }

    // Clicks a command label and returns the messages shown while it ran.
    QStringList click(const char* label) {
        // ModalAnswer collects every message shown while the label's command runs, so the test can
        // return them.
        ModalAnswer user;
        ClickOn(window_->control<SkinLabel>(label));
        // Every command leaves the output buffer empty, whether it starts a player, refuses, or
        // fails.
        EXPECT_TRUE(window_->txtSave->text().isEmpty()) << label;
        return user.messages();
    }

    // The forward slash matches how the started player receives the path on this system.
    QString temporary(const char* name) const { return appDir_ + "/Temp/" + name; }

    QString log_;
    QString appDir_;
    std::unique_ptr<frmMain> window_;
};

TEST_F(SendCommand, StartsThePlayerWithTheTemporaryPlaylist) {
    const struct {
        const char* label;
        PlaylistType type;
        const char* file;
        bool open;
        QByteArray content;
    } cases[] = {
        {"lblWA", PlaylistType::M3U, "m3upl.m3u", false, "/music/b.wav\r\n\r\n"},
        {"lblWA", PlaylistType::PLS, "plspl.pls", false, "[playlist]\r\nFile1="},
        {"lblMP", PlaylistType::WPL, "wplpl.wpl", true, "<?wpl version=\"1.0\"?>\r\n"},
        {"lblOther", PlaylistType::PLS, "plspl.pls", false, "[playlist]\r\nFile1="},
    };
    // starts counts the launches so far across cases, so the third case waits for three records
    // and checks the last one.
    int starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << ", " << NameOf(c.type));
        SelectPlaylistType(*window_, c.type);
        EXPECT_EQ(click(c.label), QStringList()) << c.label;
        const auto records = WaitForFakePlayerStarts(log_, ++starts);
        ASSERT_EQ(records.size(), starts) << c.label;
        const FakePlayerStart& record = records.last();
        // Only Media Player gets "/Open" before the path; WinAmp and the other player get the path
        // alone.
        const QStringList expected =
            c.open ? QStringList{"/Open", temporary(c.file)} : QStringList{temporary(c.file)};
        EXPECT_EQ(record.arguments, expected) << c.label;
        ASSERT_TRUE(record.playlist.has_value());
        // M3U is a bare list of paths here, ending with b.wav and an empty line. The other types
        // are checked by their opening lines.
        if (c.type == PlaylistType::M3U) {
            EXPECT_TRUE(record.playlist->endsWith(c.content));
            EXPECT_TRUE(record.playlist->contains("/music/a.mp3\r\n"));
        } else {
            EXPECT_TRUE(record.playlist->startsWith(c.content)) << c.label;
        }
        // Temporary playlists carry neither extended M3U lines nor PLS titles, unlike the Save
        // command's output.
        EXPECT_FALSE(record.playlist->contains("#EXT"));
        EXPECT_FALSE(record.playlist->contains("Title1"));
    }
}

// WinAmp refuses WPL, and Media Player refuses M3U and PLS. The message is shown, no Temp folder
// is made, and no player starts.
TEST_F(SendCommand, TheWrongTypeIsSaidAndNothingElseHappens) {
    const struct {
        const char* label;
        PlaylistType type;
        const char* message;
    } cases[] = {
        {"lblWA", PlaylistType::WPL, "Not M3U or PLS PL type"},
        {"lblMP", PlaylistType::M3U, "Not WPL PL type"},
        {"lblMP", PlaylistType::PLS, "Not WPL PL type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << ", " << NameOf(c.type));
        SelectPlaylistType(*window_, c.type);
        EXPECT_EQ(click(c.label), QStringList{c.message});
    }
    EXPECT_FALSE(QDir(appDir_ + "/Temp").exists());
    // The wait gives a wrongly started player time to write its log before the log is checked
    // empty.
    QTest::qWait(200);
    EXPECT_TRUE(ReadFakePlayerLog(log_).isEmpty());
}

// With an empty playlist, every label is silent for both types, even WPL with lblWA, which
// otherwise gives the wrong-type message. So emptiness is decided before the type.
TEST_F(SendCommand, AnEmptyPlaylistDoesNothingAtAll) {
    window_->lblDelAll_Click();
    for (const PlaylistType type : {PlaylistType::M3U, PlaylistType::WPL})
        for (const char* label : {"lblWA", "lblMP", "lblOther"}) {
            SCOPED_TRACE(testing::Message() << label << ", " << NameOf(type));
            SelectPlaylistType(*window_, type);
            EXPECT_EQ(click(label), QStringList()) << label;
        }
    EXPECT_FALSE(QDir(appDir_ + "/Temp").exists());
    QTest::qWait(200);
    EXPECT_TRUE(ReadFakePlayerLog(log_).isEmpty());
}

// A command that starts nothing is reported; the temporary playlist is written all the same.
TEST_F(SendCommand, ACommandThatStartsNothingIsReported) {
    const QString path = temporary("m3upl.m3u");
    // The application folder holds a blank, so the path appears quoted in the reported command
    // line.
    const QString quoted = CommandLinePath(path);  // the application folder holds a blank
    const struct {
        QString command;
        QString commandLine;
        // The blank command "   " is kept as typed before the path, so its line is "   " plus the
        // quoted path.
        QString reason;  // empty: the system's words, whatever they are
    } cases[] = {
        {"", quoted, "Команда проигрывателя не задана."},
        {"   ", "   " + quoted, "Команда проигрывателя не задана."},
        {"/no/such/player", "/no/such/player " + quoted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        window_->tools().txtWAPath->setText(c.command);
        const QStringList messages = click("lblWA");
        ASSERT_EQ(messages.size(), 1);
        // The message is a fixed head with the command line and a fixed tail. The reason is
        // whatever lies between them.
        const QString head = "Не удалось запустить проигрыватель:\n" + c.commandLine + "\n\n";
        const QString tail = "\n\nПроверьте команду в окне «Настройки».";
        EXPECT_TRUE(messages[0].startsWith(head)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(tail)) << messages[0].toStdString();
        // The reason's length is the message's length minus the head's and the tail's.
        const QString reason =
            messages[0].mid(head.size(), messages[0].size() - head.size() - tail.size());
        if (c.reason.isEmpty())
            EXPECT_FALSE(reason.trimmed().isEmpty());
        else
            EXPECT_EQ(reason, c.reason);
        // The temporary playlist is written before the start is tried, so it exists even when the
        // start fails.
        EXPECT_TRUE(QFile::exists(path));
    }
    // An empty command for the other player is reported as well.
    window_->tools().txtOthPlPath->clear();
    EXPECT_EQ(click("lblOther").size(), 1);
}

// A file named Temp stops the folder from being made, so the playlist goes to the lyrantel folder
// under XDG_RUNTIME_DIR.
TEST_F(SendCommand, AnUnwritableApplicationFolderUsesTheUsersPrivateFolder) {
    const QString runtime = MakeFolder("runtime");
    // The previous value is kept so it can be put back after the second click.
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QFile blocker(appDir_ + "/Temp");  // a file where the Temp folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(click("lblWA"), QStringList());
    const auto records = WaitForFakePlayerStarts(log_, 1);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].arguments, QStringList{runtime + "/lyrantel/m3upl.m3u"});

    // A folder that fails the check: said, and no player is started.
    QDir(runtime + "/lyrantel").removeRecursively();
    // A symbolic link where the private folder should be is refused with a message, and no player
    // starts.
    ASSERT_TRUE(QFile::link(MakeFolder("elsewhere"), runtime + "/lyrantel"));
    const QStringList messages = click("lblWA");
    // The variable is restored right after the click, before any expectation is checked.
    qputenv("XDG_RUNTIME_DIR", previous);
    EXPECT_EQ(messages,
              QStringList{"Не удалось записать временный список воспроизведения\n" + runtime +
                          "/lyrantel\n\nЭто символьная ссылка, а не папка: она могла "
                          "быть подложена."});
    QTest::qWait(200);
    // The log still holds only the first start, from before the link was put in place.
    EXPECT_EQ(ReadFakePlayerLog(log_).size(), 1);
    // Nothing was written through the link into its target.
    EXPECT_TRUE(QDir(MakeFolder("elsewhere")).isEmpty());
}

// A path the shell or the command-line rules would take apart reaches the player exactly.
TEST(PlayerCommandLine, ThePlayerGetsThePathExactly) {
    // Each path holds something a shell or the command-line rules would split or change: quotes, a
    // trailing backslash, a tab, shell characters, or a newline.
    const QString paths[] = {
        R"(/opt/my"app/Temp/m3upl.m3u)",
        R"(/a b/"quoted"/x.m3u)",
        R"(C:\Lists\)",
        R"(C:\My Lists\)",
        R"(/a\"b/c\\"d)",
        "/tab\there/x.pls",
        "/$HOME;rm -rf ~/`x`/x.m3u",
        "/line\nbreak/x.m3u",
        "/plain/x.m3u",
    };
    using Builder = QString (*)(const QString&, const QString&);
    for (const Builder build :
         {&WinAmpCommandLine, &MediaPlayerCommandLine, &OtherPlayerCommandLine}) {
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            // The quoted program must come back unquoted. The path must come back exactly, as the
            // last argument of the parsed line.
            const auto parsed = ParseCommandLine(build("\"/usr/bin/player\"", path));
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->program, "/usr/bin/player");
            ASSERT_FALSE(parsed->arguments.isEmpty());
            EXPECT_EQ(parsed->arguments.last(), path);
        }
    }
}

TEST_F(SendCommand, AQuoteInTheProgramsFolderReachesThePlayer) {
    // The new window replaces the fixture's, so its application folder is the one with a quote, a
    // backslash, a dollar sign and a semicolon.
    const QString hostile = MakeFolder(R"(my"app \ $x;)");
    window_ = OpenMainWindow({}, hostile);
    BrowseTo(*window_, MakeFolder("music", {"a.mp3"}));
    window_->lblAddAll_Click();
    window_->tools().txtOthPlPath->setText('"' + FakePlayerPath() + '"');
    EXPECT_EQ(click("lblOther"), QStringList());
    const auto records = WaitForFakePlayerStarts(log_, 1);
    ASSERT_EQ(records.size(), 1);
    // The argument the player gets equals the path exactly, quote and all.
    EXPECT_EQ(records[0].arguments, QStringList{hostile + "/Temp/m3upl.m3u"});
    ASSERT_TRUE(records[0].playlist.has_value());
}

}  // namespace
