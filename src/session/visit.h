#pragma once

#include "net/requests.h"
#include "session/global.h"
#include "stage/sounds.h"
#include "stage/stage.h"
#include "stage/timers.h"
#include "stage/tweens.h"

namespace quelmarin::session {

/// The two ways out of a game. The screen changes as soon as the running handler has returned; if a
/// handler asks twice, the first wish holds.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void go_to_lobby() = 0;
    virtual void go_to_login() = 0;
};

/// One stay on one screen, and the owner of all that the screen starts. It is destroyed with the
/// screen, so no node, tween, sound, delayed call or reply can reach a later one.
class Visit {
public:
    Visit(stage::Stage& stage, const platform::Ports& ports, global& record, Navigator& navigator);
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit();

    /// Posts with the auth header. For a request without it, use `requests`.
    void post(const QString& url, const net::Form& form, net::Requests::OnReply on_reply,
              net::Requests::OnError on_error)
    {
        requests.post(url, sfs_global.headers, form, std::move(on_reply), std::move(on_error));
    }

    void go_to_lobby() { navigator_.go_to_lobby(); }
    void go_to_login() { navigator_.go_to_login(); }

    global& sfs_global;
    const platform::Ports& ports;
    stage::Stage& stage;
    stage::Clock& clock;
    /// Holds the screen's nodes. It lies under the whole stage, so every pointer event bubbles to it.
    stage::Node& root;
    stage::Tweens tweens;
    stage::DelayedCalls delayed;
    stage::Sounds sounds;
    net::Requests requests;

private:
    Navigator& navigator_;
};

/// What runs during a visit. Its constructor is the screen's set-up step.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;
};

using ScreenMaker = std::function<std::unique_ptr<Screen>(Visit&)>;

/// Makes a `T` from the visit and copies of `arguments`.
template <std::derived_from<Screen> T, class... Arguments>
ScreenMaker screen_maker(Arguments... arguments)
{
    return [... arguments = std::move(arguments)](Visit& visit) -> std::unique_ptr<Screen> {
        return std::make_unique<T>(visit, arguments...);
    };
}

} // namespace quelmarin::session
