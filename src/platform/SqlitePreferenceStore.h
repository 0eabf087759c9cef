#pragma once
// The desktop preference store: one SQLite database in the user data folder.
// WAL journal: a write appends to the log and a commit is atomic, so a crash or a
// kill at any moment leaves the last committed state readable. The rows are read once
// at the open and kept in memory; reads answer from there, and writes are committed by
// a thread of their own (WriteBehind), so that no frame waits for the disk. From the
// open on only that thread uses the database, and only one batch at a time.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"
#include "platform/WriteBehind.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dino::platform {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr const char* FileName = "Preferences.sqlite";

    // Normal: a commit reaches the log without waiting for the disk; a power cut may
    // drop the latest commits but never corrupts. Full: every commit waits for the disk
    // (the game's: the waiting is the writer thread's).
    enum class Sync { Normal, Full };

    // Creates the folder and the database when missing. A file that is not a usable
    // database, or a symbolic link in place of the database or its journals, is left
    // untouched; the store then refuses every read and write. A database that cannot
    // be written (a read-only folder or disk) is opened for reading only; when there
    // is none and none can be made, the store is empty and refuses writes.
    explicit SqlitePreferenceStore(std::filesystem::path file, Sync sync = Sync::Normal);
    // Writes what is still queued first.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    bool IsWritable() const override { return db_ != nullptr && writable_; }

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    PreferenceRead ReadString(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    // True once taken (reads see it at once); a commit the disk refuses later is told by
    // WritesFailing and tried again. False, with nothing changed, when the store cannot
    // be written at all.
    bool Write(std::span<const PreferenceWrite> changes) override;
    bool Flush() override { return writer_.Flush(); }
    bool WritesFailing() const override { return writer_.Failing(); }
    // The copy is made of the database and its journals as they are on the disk, named
    // "Preferences-damaged-<date>.sqlite" (then "-2", "-3", ... on the same day) in the
    // database's folder; its log, when there is one, beside it with "-wal" added. The
    // database is then removed and made anew.
    SetAsideResult SetAsideDamaged(std::string_view dateTag) override;
    std::string Location() const override { return file_.string(); }
    std::string Place() const override { return file_.parent_path().string(); }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    // A row's value: a whole number, a text, or a value of another type (neither reads).
    using Row = std::variant<std::monostate, long long, std::string>;

    enum class Opened { ReadWrite, CannotWrite, Refused };
    bool Open();
    // The first free name of a copy for dateTag, for every file of the store present.
    std::filesystem::path FreeCopyName(std::string_view dateTag) const;
    Opened OpenReadWrite(Sync sync);
    bool OpenReadOnly();
    bool OpenWith(const std::string& name, int flags);
    bool PrepareStatements();
    bool LinkedAway() const;
    void Close();
    bool Exec(const char* sql);
    Statement Prepare(const char* sql);
    // Reads every row into rows_; false (logged) when the table cannot be read.
    bool ReadRows();
    // On the writer's thread: the batch in one transaction.
    bool Commit(const WriteBehind::Changes& changes);
    bool Apply(std::string_view key, const WriteBehind::Change& change);
    const Row* Find(std::string_view key) const;
    void LogError(std::string_view what) const;

    std::filesystem::path file_;
    Sync sync_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    bool absent_ = false;  // no database, and none can be made: reads find nothing
    Statement upsert_;
    Statement remove_;
    std::map<std::string, Row, std::less<>> rows_;
    WriteBehind writer_;
};

}  // namespace dino::platform
