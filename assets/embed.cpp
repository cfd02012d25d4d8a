#include "assets/embed.h"

#include <QResource>

// The assembler takes in megabytes at once, where the compiler would take seconds over an array.
asm(R"(
    .pushsection .rodata
    .balign 16
quelmarin_assets:
    .incbin "assets/assets.rcc"
    .popsection
)");
extern "C" const unsigned char quelmarin_assets[];

namespace quelmarin::assets {

QByteArray file(const QString& path)
{
    [[maybe_unused]] static const bool registered = QResource::registerResource(quelmarin_assets);
    const QResource resource(":/" + path);
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace quelmarin::assets
