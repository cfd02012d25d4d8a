/*
 * Leads HTTP posts and socket connections into one house, which holds the state behind both. A
 * post's path is resolved to an endpoint, the house answers it with the session key and the body's
 * fields, and the JSON reply becomes the response body. A connection goes to the room of its role.
 */
#include "standin/service.h"

#include "standin/directory.h"
#include "standin/front_desk.h"
#include "standin/games/games.h"

namespace quelmarin::standin {

namespace {

constexpr int status_bad_request = 400;
constexpr int status_not_found = 404;

// The first fitting header wins, its name in any case but the scheme exact; without one the key is
// empty.
QString session_key_in(const std::vector<platform::Header>& headers)
{
    const QString scheme = "Bearer ";
    for (const auto& [name, value] : headers) {
        if (name.compare(auth_header_name, Qt::CaseInsensitive) == 0 && value.startsWith(scheme))
            return value.mid(scheme.size());
    }
    return {};
}

} // namespace

// The account list must not be empty, since front() is read from it.
Service::Service(stage::Clock& clock, const Settings& settings, const Addresses& addresses)
    : addresses_(addresses), practice_player_(settings.accounts.front().player), house_(clock, settings)
{
    open_front_desk(house_, settings.access_code, addresses);
    open_games(house_);
}

platform::HttpResponse Service::post(const QString& path, const std::vector<platform::Header>& headers,
                                     const QByteArray& body)
{
    const auto endpoint = endpoint_at(path);
    if (!endpoint)
        return {.status = status_not_found};
    const QJsonObject reply = house_.answer(*endpoint, session_key_in(headers), Fields(body));
    platform::HttpResponse response{.body = net::json_text(reply).toUtf8()};
    // Nobody reads the reply to a bet post, so only its status can say that the bet was not taken.
    if (*endpoint == "index" && !reply["success"].toBool())
        response.status = status_bad_request;
    return response;
}

std::unique_ptr<Connection> Service::accept(SocketRole role, Wire wire)
{
    return house_.room(role).accept(std::move(wire));
}

} // namespace quelmarin::standin
