#include "session/login/device_id.h"

#include <random>

namespace quelmarin::session {
namespace {

constexpr auto store_name = "quelmarin_room_data";

/// A letter, the time in milliseconds, another letter and a number below 1000.
QString sfs_generate_system_token(platform::Device& device)
{
    std::mt19937_64 random(device.random_seed());
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

    QString token;
    token += QChar(draw('a', 'z'));
    token += QString::number(device.now().toMSecsSinceEpoch());
    token += QChar(draw('a', 'z'));
    token += QString::number(draw(0, 999));
    return token;
}

} // namespace

QString sfs_load_room_data(platform::LocalStores& stores, platform::Device& device)
{
    auto store = stores.read(store_name);
    QString& token = store["system_token"];
    if (store["visited"] != "true" || token.isEmpty()) {
        store["visited"] = "true";
        token = sfs_generate_system_token(device);
        stores.write(store_name, store);
    }
    return token;
}

} // namespace quelmarin::session
