#pragma once

#include "platform/ports.h"

#include <QDir>

namespace quelmarin::platform::qt {

/// One JSON file for each store. Unlike a settings file, a damaged one cannot pass for a good one.
class FileStores final : public LocalStores {
public:
    explicit FileStores(const QString& folder) : folder_(folder) {}

    Store read(const QString& name) override;
    void write(const QString& name, const Store& store) override;

private:
    QString path_of(const QString& name) const { return folder_.filePath(name + ".json"); }

    QDir folder_;
};

} // namespace quelmarin::platform::qt
