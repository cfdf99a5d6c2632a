// Points Kelvaro at a product folder, and fails the test on a message box that it did not take.

#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <utility>

#include "kelvaro/catalogue/product_database.h"
#include "support/message_box.h"
#include "tests/harness/files.h"

class CatalogueFixture : public testing::Test {
protected:
    CatalogueFixture() { kelvaro::OpenCatalogue(kelvaro::LoadModuleValues(m_folder.path() + '/')); }
    ~CatalogueFixture() override { EXPECT_THAT(m_messages, testing::IsEmpty()); }

    // Puts a new file in the database's place.
    void WriteDatabase(const QByteArray& script) {
        const QString path = m_folder.filePath("new.db");
        sqlite3* database = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &database);
        const QByteArray transaction = "pragma synchronous = off; begin;" + script + "; commit";
        EXPECT_EQ(sqlite3_exec(database, transaction.constData(), nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
        const QString& products = kelvaro::TheModulePaths().ProductDatabasePath;
        QFile::remove(products);
        QFile::rename(path, products);
    }

    // The same, with the product's own tables.
    void WriteProducts(const QByteArray& inserts) {
        WriteDatabase(harness::ReadFile(harness::SourcePath("data/catalogue/schema.sql")) +
                      inserts);
    }

    QStringList TakeMessages() { return std::exchange(m_messages, {}); }

private:
    QTemporaryDir m_folder;
    QStringList m_messages;
    support::MessagePresenter m_presenter{[this](const support::Message& message) {
        m_messages << message.text;
        return support::Answer::Ok;
    }};
};

// Reads the built product's files instead of the test's own.
class SuppliedFixture : public CatalogueFixture {
protected:
    SuppliedFixture() {
        kelvaro::OpenCatalogue(kelvaro::LoadModuleValues(harness::AppPath() + '/'));
    }

    static QStringList IdsWhere(const QString& condition) {
        QStringList ids;
        for (auto row = kelvaro::QueryProducts("select ID from products where " + condition);
             !row.IsEOF(); row.MoveNext()) {
            ids << row.Text("ID");
        }
        return ids;
    }

    static QStringList Extrusions() { return IdsWhere("SlotDepth > 0"); }
};
