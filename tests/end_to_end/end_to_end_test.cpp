#include "support/rig.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace quelmarin {
namespace {

/// Not the stage's shape, so that the stretching of the pointer's position is tested too.
constexpr QSize display_size{1600, 720};

/// A program that runs beside the test and ends with it.
class Program {
public:
    Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, arguments);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program()
    {
        process_.terminate();
        process_.waitForFinished();
    }

    /// Nothing if no line comes in time.
    std::optional<QString> read_line(QDeadlineTimer deadline = QDeadlineTimer(30s))
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return std::nullopt;
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    bool prints(const QString& wanted, std::chrono::seconds limit)
    {
        const QDeadlineTimer deadline(limit);
        while (const auto line = read_line(deadline))
            if (*line == wanted)
                return true;
        return false;
    }

    /// Hands the program its whole standard input.
    void give(const QByteArray& input)
    {
        process_.waitForStarted();
        process_.write(input);
        process_.waitForBytesWritten();
        process_.closeWriteChannel();
    }

    bool exits_cleanly()
    {
        process_.waitForFinished();
        return process_.state() == QProcess::NotRunning && process_.error() == QProcess::UnknownError &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

/// The real client in a real window, against the real stand-in, played with real input events.
class EndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        // Nothing of the developer's own desktop, keyring or stores may be reached.
        environment_.insert("PATH", qEnvironmentVariable("PATH"));
        for (const char* folder : {"HOME", "XDG_RUNTIME_DIR"})
            environment_.insert(folder, home_.path());
        environment_.insert("LANG", "C.UTF-8");
        environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

        const QString screen = QString("%1x%2x24").arg(display_size.width()).arg(display_size.height());
        display_.emplace("Xvfb", QStringList{"-displayfd", "1", "-noreset", "-screen", "0", screen},
                         environment_);
        const auto display_number = display_->read_line();
        ASSERT_TRUE(display_number) << "Xvfb did not start";
        environment_.insert("DISPLAY", ':' + *display_number);

        service.emplace(QUELMARIN_STANDIN, QStringList{"--trace"}, environment_);
        const auto base_url = service->read_line();
        ASSERT_TRUE(base_url) << "the stand-in did not start";
        environment_.insert("QUELMARIN_CONFIG_BASE", *base_url);
    }

    void start_client() { client.emplace(QUELMARIN_CLIENT, QStringList{}, environment_); }

    void click(const QString& control)
    {
        const QPointF point = guide.point(control).value();
        const QPoint pixel = QPointF(point.x() * display_size.width() / stage::width,
                                     point.y() * display_size.height() / stage::height)
                                 .toPoint();
        send({"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"});
    }

    void fill(const QString& field, const QString& text)
    {
        click(field);
        // Enough for whatever the field held before.
        send({"key", "--repeat", "16", "BackSpace"});
        send({"type", text});
    }

    /// The test cannot see when a screen is ready, so it tries again as an impatient player would.
    bool leads_to(const QString& traced, const std::function<void()>& act)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            act();
            if (service->prints(traced, 2s))
                return true;
        }
        return false;
    }

private:
    void send(const QStringList& input)
    {
        EXPECT_TRUE(Program("xdotool", input, environment_).exits_cleanly());
    }

    std::optional<Program> display_;

protected:
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::optional<Program> service;
    std::optional<Program> client;
    /// A second client, on fake ports, that is kept on the same screen and tells where the controls are.
    support::Rig guide{{.stand_in = true}};
};

TEST_F(EndToEnd, APlayerLogsInSpinsJoinsALiveTableAndLogsOut)
{
    start_client();
    ASSERT_TRUE(leads_to("room_login granted", [&] {
        fill("playername_txt", "demo");
        fill("password_txt", "demo");
        click("login_btn");
    }));

    guide.log_in();
    ASSERT_TRUE(leads_to("smart_init granted", [&] { click("Btn_rouletteSpin"); }));
    guide.enter_game("G-25");
    guide.click("pt17");
    ASSERT_TRUE(leads_to("smart_buy granted", [&] {
        click("pt17");
        click("rltSpin_Spin_btn");
    }));
    ASSERT_TRUE(leads_to("player_details granted", [&] { click("home_btn"); }));

    guide.click("home_btn");
    ASSERT_TRUE(leads_to("socket initial_start", [&] { click("Btn_BlueRlt"); }));
    // The bet record shows that the client has read the round from the socket and counted it down.
    ASSERT_TRUE(service->prints("socket values", 90s));
    guide.enter_game("G-16");
    ASSERT_TRUE(leads_to("player_details granted", [&] { click("home_btn"); }));

    guide.click("home_btn");
    ASSERT_TRUE(leads_to("player_out granted", [&] { click("closeFromLobby"); }));
    EXPECT_TRUE(client->exits_cleanly());
}

/// The same, with a session bus of its own on which a gnome-keyring holds an open login keyring.
class WithKeyring : public EndToEnd {
protected:
    void SetUp() override
    {
        for (const char* tool : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon", "secret-tool"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        }
        EndToEnd::SetUp();

        // Without service folders, nothing else can be started on the bus, such as a prompt.
        QFile configuration(home_.filePath("bus.conf"));
        ASSERT_TRUE(configuration.open(QFile::WriteOnly));
        configuration.write(
            R"(<busconfig><type>session</type><listen>unix:tmpdir=)" + home_.path().toUtf8() +
            R"(</listen><policy context="default"><allow send_destination="*"/><allow receive_sender="*"/>)"
            R"(<allow own="*"/></policy></busconfig>)");
        configuration.close();
        bus_.emplace(
            "dbus-daemon",
            QStringList{"--nofork", "--print-address=1", "--config-file=" + configuration.fileName()},
            environment_);
        const auto address = bus_->read_line();
        ASSERT_TRUE(address) << "the bus did not start";
        environment_.insert("DBUS_SESSION_BUS_ADDRESS", *address);

        keyring_.emplace("gnome-keyring-daemon",
                         QStringList{"--foreground", "--components=secrets", "--unlock"}, environment_);
        keyring_->give("keyring password");
        const QDeadlineTimer deadline(10s);
        while (!has_login_keyring() && !deadline.hasExpired())
            QThread::msleep(50);
        ASSERT_TRUE(has_login_keyring()) << "gnome-keyring did not start";
    }

    /// The secrets that the client has in the keyring.
    QStringList secrets()
    {
        QProcess search;
        search.setProcessEnvironment(environment_);
        search.start("secret-tool", {"search", "--all", "server", "quelmarin"});
        search.waitForFinished();
        QStringList found;
        for (const QString& line : QString::fromUtf8(search.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("secret = "))
                found.append(line.mid(9));
        }
        return found;
    }

    /// Logs in to no account, which makes sure that the login screen is ready.
    void be_refused()
    {
        // A press that came before the typing could send a remembered login.
        ASSERT_TRUE(service->prints("apk_game_urls.php granted", 30s));
        QThread::sleep(1);
        ASSERT_TRUE(leads_to("room_login not granted", [&] {
            fill("playername_txt", "nobody");
            fill("password_txt", "wrong");
            click("login_btn");
        }));
    }

    void log_in()
    {
        ASSERT_TRUE(leads_to("room_login granted", [&] {
            fill("playername_txt", "demo");
            fill("password_txt", "demo");
            click("login_btn");
        }));
    }

    void leave_from_the_lobby()
    {
        guide.log_in();
        ASSERT_TRUE(leads_to("player_out granted", [&] { click("closeFromLobby"); }));
        EXPECT_TRUE(client->exits_cleanly());
        guide.relaunch();
    }

private:
    bool has_login_keyring()
    {
        QProcess ask;
        ask.setProcessEnvironment(environment_);
        ask.start("dbus-send",
                  {"--session", "--print-reply", "--dest=org.freedesktop.secrets",
                   "/org/freedesktop/secrets/collection/login", "org.freedesktop.DBus.Properties.Get",
                   "string:org.freedesktop.Secret.Collection", "string:Items"});
        return ask.waitForFinished() && ask.exitCode() == 0;
    }

    std::optional<Program> bus_;
    std::optional<Program> keyring_;
};

TEST_F(WithKeyring, OnlyARememberedPasswordIsKeptAndForgettingDeletesIt)
{
    start_client();
    be_refused();
    log_in();
    leave_from_the_lobby();
    EXPECT_EQ(secrets(), QStringList{});

    start_client();
    be_refused();
    click("toggle_save_btn");
    log_in();
    leave_from_the_lobby();
    EXPECT_EQ(secrets(), QStringList{"demo"});

    start_client();
    be_refused();
    click("closeLogin");
    EXPECT_TRUE(client->exits_cleanly());
    EXPECT_EQ(secrets(), QStringList{});
}

TEST(Gallery, TakesItsFolderAsAnOptionAndRefusesWhatItDoesNotKnow)
{
    struct Run {
        QStringList arguments;
        int exit_code;
        const char* says;
    };
    for (const Run& run :
         {Run{{"--help"}, 0, "--folder <DIR>"}, Run{{"--colour"}, 1, "Unknown option 'colour'"},
          Run{{"pictures"}, 1, "unknown argument pictures"},
          Run{{}, 1, "no folder given: say where the pictures go with --folder DIR"}}) {
        const QTemporaryDir here;
        QProcess gallery;
        gallery.setWorkingDirectory(here.path());
        gallery.start(QUELMARIN_GALLERY, run.arguments);
        ASSERT_TRUE(gallery.waitForFinished(30'000)) << run.arguments.join(' ').toStdString();
        const QString said = gallery.readAllStandardOutput() + gallery.readAllStandardError();
        EXPECT_EQ(gallery.exitCode(), run.exit_code) << said.toStdString();
        EXPECT_TRUE(said.contains(run.says)) << said.toStdString();
        // Nothing is written anywhere it was not told to write.
        EXPECT_TRUE(QDir(here.path()).isEmpty()) << run.arguments.join(' ').toStdString();
    }
}

TEST(Gallery, SaysWhatItCouldNotWrite)
{
    // A folder where a file should go stops even a writer who may write anywhere.
    for (const QString blocked : {"01-start_up.png", "sheet.jpg"}) {
        const QTemporaryDir here;
        ASSERT_TRUE(QDir(here.path()).mkpath("pictures/" + blocked));
        QProcess gallery;
        gallery.setWorkingDirectory(here.path());
        gallery.start(QUELMARIN_GALLERY, {"--folder", "pictures"});
        ASSERT_TRUE(gallery.waitForFinished(60'000)) << blocked.toStdString();
        const QString said = gallery.readAllStandardError();
        EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(gallery.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains("pictures/" + blocked) && said.contains("cannot")) << said.toStdString();
    }
}

} // namespace
} // namespace quelmarin
