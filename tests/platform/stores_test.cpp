#include "event_loop.h"
#include "platform/qt/file_stores.h"
#include "platform/qt/keyring.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quelmarin::platform {
namespace {

TEST(FileStores, KeepsEachStoreForTheNextRun)
{
    const QTemporaryDir home;
    const QString folder = home.filePath("not/there/yet");
    const LocalStores::Store store{{"player", " "}, {"a/b=c", "ünï\n\"quoted\""}};

    qt::FileStores(folder).write("one", {{"old", "gone"}});
    qt::FileStores(folder).write("one", store);

    EXPECT_EQ(qt::FileStores(folder).read("one"), store);
    EXPECT_TRUE(qt::FileStores(folder).read("other").empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"one.json"});
}

TEST(FileStores, ReadsADamagedStoreAsEmpty)
{
    const QTemporaryDir folder;
    for (const char* damage : {"", "\xff\xfe", R"({"a":"1","b":"2)", R"(["a"])", R"({"a":"1","b":2})"}) {
        QFile file(folder.filePath("one.json"));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(damage);
        file.close();
        EXPECT_TRUE(qt::FileStores(folder.path()).read("one").empty()) << damage;
    }
}

TEST(Keyring, ForgetsTheSecretWhenThereIsNoKeyring)
{
    // Also keeps the test away from the keyring of whoever runs it.
    const QTemporaryDir home;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    AlarmClock clock;
    qt::Pump pump(clock);
    qt::Keyring keyring(pump, "quelmarin-test");

    bool answered = false;
    keyring.write("password", "secret");
    keyring.read("password", [&](std::optional<QString> secret) {
        answered = true;
        EXPECT_FALSE(secret);
    });

    EXPECT_TRUE(run_until([&] { return answered; }));
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

} // namespace
} // namespace quelmarin::platform
