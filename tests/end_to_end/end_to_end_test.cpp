#include "support/rig.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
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

        client.emplace(QUELMARIN_CLIENT, QStringList{}, environment_);
    }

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
        send({"key", "--repeat", QString::number(text.size()), "BackSpace"});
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

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::optional<Program> display_;

protected:
    std::optional<Program> service;
    std::optional<Program> client;
    /// A second client, on fake ports, that is kept on the same screen and tells where the controls are.
    support::Rig guide{{.stand_in = true}};
};

TEST_F(EndToEnd, APlayerLogsInSpinsJoinsALiveTableAndLogsOut)
{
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

} // namespace
} // namespace quelmarin
