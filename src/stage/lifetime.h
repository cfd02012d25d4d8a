#pragma once

#include <memory>
#include <utility>

namespace quelmarin::stage {

/// A member that lets callbacks which outlive their owner find out that it has gone.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const
    {
        if (!token_)
            token_ = std::make_shared<char>();
        return token_;
    }

    /// Wraps `callback` so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends the lifetime for all who watch it now, and begins a new one.
    void renew() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

} // namespace quelmarin::stage
