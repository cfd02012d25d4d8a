/*
 * Keeps each store as a flat JSON object of strings, read and rewritten as a whole.
 */
#include "platform/qt/file_stores.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace quelmarin::platform::qt {

LocalStores::Store FileStores::read(const QString& name)
{
    QFile file(path_of(name));
    if (!file.open(QFile::ReadOnly))
        return {};

    // Text that does not parse gives a null document, whose object is empty, and so an empty
    // store.
    const QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object();
    Store store;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // One value of another type discards the entries already read as well: {"a": "1", "b": 2}
        // reads as empty.
        if (!entry->isString())
            return {};
        store[entry.key()] = entry->toString();
    }
    return store;
}

void FileStores::write(const QString& name, const Store& store)
{
    QJsonObject entries;
    for (const auto& [key, value] : store)
        entries[key] = value;

    QSaveFile file(path_of(name));
    // `QSaveFile` replaces the old file only on `commit`, so a failure at any earlier step leaves
    // the old contents in place.
    const bool written = folder_.mkpath(".") && file.open(QFile::WriteOnly) &&
                         file.write(QJsonDocument(entries).toJson()) >= 0 && file.commit();
    if (!written)
        qWarning("Could not write %s", qPrintable(file.fileName()));
}

} // namespace quelmarin::platform::qt
