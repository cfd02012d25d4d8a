#pragma once

#include <QByteArray>

#include <cstdint>

namespace quelmarin::simulation {

/// FNV-1a. Unlike the hashes of the libraries, it is the same in every run.
class Digest {
public:
    void add(std::uint64_t number) { value_ = (value_ ^ number) * prime; }
    void add(const QByteArray& bytes)
    {
        for (const char byte : bytes)
            add(static_cast<unsigned char>(byte));
    }

    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t prime = 0x100000001b3;

    std::uint64_t value_ = 0xcbf29ce484222325;
};

} // namespace quelmarin::simulation
