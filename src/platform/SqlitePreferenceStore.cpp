/*
 * Serves preferences from a map in memory and keeps an SQLite file in step with it. The
 * constructor opens the file, falling back to reading only, and loads the rows; a null db_
 * afterwards means that the store is unusable, and absent_ tells whether reads then report a
 * missing key or a failure. A write changes the map first and is then queued for writer_, which
 * calls Commit to apply a batch in one transaction. The connection has no lock of its own, so the
 * writer must be stopped before anything else closes or replaces it.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/FileWrite.h"
#include "platform/Log.h"

namespace dino::platform {

namespace {

// Resets a statement and drops its bindings when the caller is done with its row.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // A reset keeps the bindings, so they are cleared as well: BindText binds pointers to the
    // caller's text, which may be gone before the statement is used again.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool IsLink(const std::filesystem::path& path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it to its target. A path with
    // nothing there is no link.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Anything at the path, a dangling link too.
bool Exists(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The files that hold the store's data; "-shm" is only an index the log rebuilds.
constexpr const char* StoreFileSuffixes[] = {"", "-wal", "-journal"};

// The codes of a file that is there but is no database: the store must not touch it.
bool IsNotADatabase(int code) {
    // The plain codes are enough here: SQLite reports extended ones only to a connection that asks
    // for them.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A file: URI naming exactly this path, whatever characters it holds.
std::string FileUri(std::string_view path) {
    std::string uri = "file:";
    for (const char c : path) {
        // A negative char is out of range for isalnum, hence the unsigned byte. A space becomes
        // %20 and a question mark %3F, so no character of the path can start the URI's query.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '.' || c == '-' || c == '_')
            uri += c;
        else
            uri += fmt::format("%{:02X}", u);
    }
    return uri;
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the view stays valid until the statement is reset.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

// Returns a store even when the open failed; the caller learns that from IsWritable and from the
// results of reads.
std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder) {
    return std::make_unique<SqlitePreferenceStore>(folder / SqlitePreferenceStore::FileName,
                                                   SqlitePreferenceStore::Sync::Full);
}

void SqlitePreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Sync sync)
    : file_(std::move(file)),
      sync_(sync),
      writer_([this](const WriteBehind::Changes& changes) { return Commit(changes); }) {
    // A store that opened but could not be read is closed too, so that it never answers from a
    // partial map or writes over rows it has not seen.
    if (!Open() || !ReadRows()) Close();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Stopped before Close, because a commit still under way uses the connection and both
    // statements.
    if (!writer_.Stop())
        Log::Error("Preferences: the last changes could not be written to {}", file_.string());
    Close();
}

// Tries to open for writing, then for reading. On false the handle may still be set, and the
// caller must call Close.
bool SqlitePreferenceStore::Open() {
    // absent_ stays false here, so reads report a failure and not a missing key: there may be data
    // behind the link.
    if (LinkedAway()) return false;
    switch (OpenReadWrite(sync_)) {
        case Opened::ReadWrite:
            writable_ = true;
            return true;
        case Opened::Refused:
            return false;
        case Opened::CannotWrite:
            break;
    }
    // The failed try can leave a handle in db_, which the next open would overwrite and leak.
    Close();
    if (!Exists(file_)) {
        absent_ = true;
        Log::Error("Preferences: {} cannot be created; nothing will be saved this run",
                   file_.string());
        return false;
    }
    // writable_ stays false from here on, even when the handle below had to be opened with write
    // access.
    if (!OpenReadOnly()) return false;
    Log::Error(
        "Preferences: {} cannot be written; it is read as it is and nothing will be saved this run",
        file_.string());
    return true;
}

// Returns an empty path when all the names for the tag are taken.
std::filesystem::path SqlitePreferenceStore::FreeCopyName(std::string_view dateTag) const {
    constexpr int MostCopiesADay = 100;
    const std::filesystem::path folder = file_.parent_path();
    const std::string stem = file_.stem().string() + "-damaged-" + std::string(dateTag);
    const std::string extension = file_.extension().string();
    for (int n = 1; n <= MostCopiesADay; ++n) {
        const std::filesystem::path name =
            folder / (n == 1 ? stem + extension : fmt::format("{}-{}{}", stem, n, extension));
        bool free = true;
        // All three names must be free: a log left beside the new copy would be taken for the
        // copy's own.
        for (const char* suffix : StoreFileSuffixes) free = free && !Exists(name.string() + suffix);
        if (free) return name;
    }
    return {};
}

// Works in the order copy, close, delete, reopen, so the original files are untouched until each
// one present has its copy. Success means that a new writable store is open, not just that the
// copy was made.
SetAsideResult SqlitePreferenceStore::SetAsideDamaged(std::string_view dateTag) {
    // The copy holds what the game wrote; the database is used by one thread at a time.
    writer_.Stop();
    if (!Exists(file_)) return {false, fmt::format("there is no {} to copy", file_.string())};
    const std::filesystem::path copy = FreeCopyName(dateTag);
    if (copy.empty())
        return {false, fmt::format("there are too many copies of {} already today in {}",
                                   file_.filename().string(), file_.parent_path().string())};
    std::vector<std::filesystem::path> made;
    for (const char* suffix : StoreFileSuffixes) {
        const std::filesystem::path from = file_.string() + suffix;
        // The journals are there only in some states of the database, so a missing one is no
        // error.
        if (!Exists(from)) continue;
        const std::filesystem::path to = copy.string() + suffix;
        FileWrite written = CopyToNewFile(from, to);
        if (!written.Ok()) {
            // A part of a copy is no copy: the store stays as it is.
            for (const std::filesystem::path& part : made) ::unlink(part.c_str());
            Log::Error("Preferences: {} could not be copied aside: {}", file_.string(),
                       written.error);
            return {false, std::move(written.error)};
        }
        made.push_back(to);
    }
    Log::Info("Preferences: {} was copied aside to {}", file_.string(), copy.string());
    // Closed only after the copying: when its last connection closes, SQLite may move the log into
    // the database and delete it, and the copy would then differ from what was on the disk.
    Close();
    // The "-shm" file goes as well, though it was not copied: no leftover of the old database may
    // lie beside the new one.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path path = file_.string() + suffix;
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Log::Error("Preferences: cannot remove {}: {}", path.string(), std::strerror(errno));
    }
    // Open only sets these flags and never clears them, so the old values would survive the
    // reopening.
    writable_ = absent_ = false;
    if (!Open() || !ReadRows()) Close();
    // Opening for reading only counts as a failure here, which happens for instance when the old
    // file could not be removed.
    if (!IsWritable())
        return {false, fmt::format("{} was copied to {}, but no new store could be made there",
                                   file_.string(), copy.string())};
    return {true, copy.string()};
}

// Stops at the first link found. The check covers the side files too, since SQLite opens them by
// names made from the database's.
bool SqlitePreferenceStore::LinkedAway() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path path = file_.string() + suffix;
        if (!IsLink(path)) continue;
        Log::Error(
            "Preferences: {} is a symbolic link; the store does not follow it out of its folder",
            path.string());
        return true;
    }
    return false;
}

// CannotWrite lets Open go on to try reading; Refused ends the open with the file left alone.
SqlitePreferenceStore::Opened SqlitePreferenceStore::OpenReadWrite(Sync sync) {
    std::error_code ec;
    // A bare file name has no parent, and so no folder to create.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log::Error("Preferences: cannot create the folder of {}: {}", file_.string(), ec.message());
        return Opened::CannotWrite;
    }
    // NOMUTEX turns off SQLite's own locking of the connection: the callers must keep to one
    // thread at a time.
    if (!OpenWith(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                                      SQLITE_OPEN_NOFOLLOW))
        return Opened::CannotWrite;
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // The first statements read the file: a file that is not a database fails here,
    // before anything could be written to it. A folder that cannot hold the log fails
    // the switch to WAL.
    const bool ready =
        Exec("PRAGMA journal_mode=WAL") &&
        Exec(sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS Preferences("
            "Key TEXT PRIMARY KEY NOT NULL, Value) WITHOUT ROWID");
    // The chain stops at its first failure, so the connection's error code is still that of the
    // statement that failed.
    if (!ready) return IsNotADatabase(sqlite3_errcode(db_)) ? Opened::Refused : Opened::CannotWrite;
    // A write-protected file opens for reading only.
    if (sqlite3_db_readonly(db_, "main") == 1) return Opened::CannotWrite;
    // CREATE TABLE IF NOT EXISTS accepts a table of any shape; one without these columns or
    // without a unique Key fails here.
    return PrepareStatements() ? Opened::ReadWrite : Opened::Refused;
}

// Makes up to three tries, each for a different obstacle, and gives up as soon as the file proves
// to be no database. Each try ends with a query, because opening alone does not read the file.
bool SqlitePreferenceStore::OpenReadOnly() {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    bool read = OpenWith(file_.string(), flags) && Exec("SELECT count(*) FROM sqlite_schema");
    // Without a handle there is no code to ask for; SQLITE_CANTOPEN stands in and lets the next
    // try go ahead.
    if (!read && !IsNotADatabase(db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN)) {
        // A full disk cannot take the log's shared-memory index ("disk I/O error"). Held
        // exclusively (the game is the folder's only one) the index lives in memory and
        // the log is still read, so the latest commits count; SQLite allows that to a
        // connection that may write only. The store still refuses every write, and the
        // files stay as they are at the close.
        Close();
        // The locking mode must be set before the first query: only then does SQLite keep the
        // log's index out of shared memory. Without the no-checkpoint setting, the close would try
        // to move the log into the database.
        read = OpenWith(file_.string(),
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW) &&
               sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK &&
               Exec("PRAGMA locking_mode=EXCLUSIVE") && Exec("SELECT count(*) FROM sqlite_schema");
    }
    // An immutable open ignores the log, so with a "-wal" file present it would silently miss the
    // commits that are only there.
    if (!read && !IsNotADatabase(db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN) &&
        !Exists(file_.string() + "-wal")) {
        // A read-only folder cannot hold the log's shared-memory file. Without a log
        // the database file is the whole store, and it can be read as unchanging.
        Close();
        // FileUri has escaped the path, so this question mark is the one that starts the query.
        // SQLITE_OPEN_URI is needed for SQLite to read the name as a URI at all.
        read = OpenWith(FileUri(file_.string()) + "?immutable=1", flags | SQLITE_OPEN_URI) &&
               Exec("SELECT count(*) FROM sqlite_schema");
    }
    if (!read) return false;
    // LIMIT 0 asks for no rows: the statement fails only when the table cannot be used.
    if (!Exec("SELECT 1 FROM Preferences LIMIT 0")) {
        absent_ = true;  // a database without the table holds no preferences
        return false;
    }
    // Preparing writes nothing, so it works on a read-only handle too and confirms that the table
    // has both columns.
    return PrepareStatements();
}

// db_ must be null on entry. After a failure the handle stays in db_, so that its error code can
// still be read; the caller closes it.
bool SqlitePreferenceStore::OpenWith(const std::string& name, int flags) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) == SQLITE_OK) return true;
    LogError("open");
    return false;
}

bool SqlitePreferenceStore::PrepareStatements() {
    upsert_ = Prepare(
        "INSERT INTO Preferences(Key, Value) VALUES(?1, ?2) "
        "ON CONFLICT(Key) DO UPDATE SET Value = excluded.Value");
    remove_ = Prepare("DELETE FROM Preferences WHERE Key = ?1");
    return upsert_ && remove_;
}

// Refills the map from nothing, so it can run again after a reopening.
bool SqlitePreferenceStore::ReadRows() {
    rows_.clear();
    // Finalized when this method returns, and so before a Close by the caller, which could not
    // close the connection with the statement still alive.
    Statement all = Prepare("SELECT Key, Value FROM Preferences");
    if (!all) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
        // The text is fetched before its length: the byte count then belongs to the UTF-8 form.
        // Passing the length keeps any zero bytes inside the key.
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        if (!key) continue;
        std::string name(key, static_cast<size_t>(sqlite3_column_bytes(all.get(), 0)));
        Row value;
        // The type is asked for before the value is fetched, since fetching may convert it.
        switch (sqlite3_column_type(all.get(), 1)) {
            case SQLITE_INTEGER:
                value = static_cast<long long>(sqlite3_column_int64(all.get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1));
                value =
                    std::string(text ? text : "",
                                text ? static_cast<size_t>(sqlite3_column_bytes(all.get(), 1)) : 0);
                break;
            }
            // Reals, blobs and nulls stay as an empty variant: HasKey finds the key, GetInt gives
            // the default and ReadString reports a failure.
            default:
                break;
        }
        rows_.insert_or_assign(std::move(name), std::move(value));
    }
    // The loop also ends on an error, and rows read up to then must not pass for the whole table.
    if (rc == SQLITE_DONE) return true;
    LogError("reading the preferences");
    rows_.clear();
    return false;
}

// The statements go first: sqlite3_close refuses to close a connection that still has some.
// Calling this again on a closed store does nothing.
void SqlitePreferenceStore::Close() {
    upsert_.reset();
    remove_.reset();
    // sqlite3_open_v2 hands out a handle even when it fails.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Any rows the statement returns are dropped; only success or failure counts.
bool SqlitePreferenceStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error("Preferences: \"{}\" failed on {}: {}", sql, file_.string(),
               message ? message : sqlite3_errmsg(db_));
    // SQLite allocated the message, so SQLite's own function must free it; null is allowed.
    sqlite3_free(message);
    return false;
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        LogError("prepare");
        return nullptr;
    }
    return Statement(statement);
}

// The text is that of the connection's latest call, so this must run before any other call on db_.
void SqlitePreferenceStore::LogError(std::string_view what) const {
    Log::Error("Preferences: {} failed on {}: {}", what, file_.string(),
               db_ ? sqlite3_errmsg(db_) : "no database");
}

// The map compares views directly, so a lookup builds no string. The pointer is good until that
// row is erased or the map is cleared.
const SqlitePreferenceStore::Row* SqlitePreferenceStore::Find(std::string_view key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    const Row* row = db_ ? Find(key) : nullptr;
    const long long* value = row ? std::get_if<long long>(row) : nullptr;
    // A stored 3000000000 does not fit an int and gives the default, not a truncated number.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*value);
}

// Keeps a key that is not there apart from a value that could not be read, so that a caller need
// not take a failure for a first run.
PreferenceRead SqlitePreferenceStore::ReadString(std::string_view key) {
    if (!db_)
        return {absent_ ? PreferenceRead::Status::Missing : PreferenceRead::Status::Failed, {}};
    const Row* row = Find(key);
    if (!row) return {PreferenceRead::Status::Missing, {}};
    const std::string* text = std::get_if<std::string>(row);
    if (!text) {
        Log::Error("Preferences: \"{}\" does not hold a text", key);
        return {PreferenceRead::Status::Failed, {}};
    }
    return {PreferenceRead::Status::Found, *text};
}

// Missing and failed reads both end in the default; ReadString is the one that tells them apart.
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    PreferenceRead read = ReadString(key);
    return read.Found() ? std::move(read.text) : std::string(defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    // The handle is tested first because the map can still hold old rows after a reopening that
    // failed.
    return db_ && Find(key);
}

// An empty variant means delete, and the other two carry the new value. Must run inside the
// transaction that Commit opens.
bool SqlitePreferenceStore::Apply(std::string_view key, const WriteBehind::Change& change) {
    const bool remove = std::holds_alternative<std::monostate>(change);
    sqlite3_stmt* statement = remove ? remove_.get() : upsert_.get();
    // Lives until the return, so the statement is reset on success and failure alike, and only
    // after LogError has read the message.
    StatementUse use(statement);
    // The key is parameter 1 in both statements; parameter 2 exists only in the upsert.
    bool bound = BindText(statement, 1, key);
    if (const int* value = std::get_if<int>(&change))
        bound = bound && sqlite3_bind_int(statement, 2, *value) == SQLITE_OK;
    else if (const std::string* text = std::get_if<std::string>(&change))
        bound = bound && BindText(statement, 2, *text);
    if (bound && sqlite3_step(statement) == SQLITE_DONE) return true;
    LogError(fmt::format("writing \"{}\"", key));
    return false;
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    // A single change goes through Write as a span of one, so it meets the same checks as a batch.
    const PreferenceWrite change = PreferenceWrite::Int(key, value);
    return Write({&change, 1});
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    const PreferenceWrite change = PreferenceWrite::String(key, value);
    return Write({&change, 1});
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    const PreferenceWrite change = PreferenceWrite::Delete(key);
    return Write({&change, 1});
}

// The refusal comes before the first change to the map, so a refused batch leaves no trace in
// memory.
bool SqlitePreferenceStore::Write(std::span<const PreferenceWrite> changes) {
    if (!db_ || !writable_) {
        Log::Error("Preferences: {} cannot be written; {} change(s) refused", file_.string(),
                   changes.size());
        return false;
    }
    for (const PreferenceWrite& change : changes) {
        // Changes are taken in order, so the last one for a key wins. Looking up by view first
        // means a string is built only for a new key.
        auto it = rows_.find(change.key);
        if (change.kind == PreferenceWrite::Kind::Delete) {
            if (it != rows_.end()) rows_.erase(it);
            continue;
        }
        if (it == rows_.end()) it = rows_.emplace(std::string(change.key), Row()).first;
        if (change.kind == PreferenceWrite::Kind::Int)
            it->second = static_cast<long long>(change.intValue);
        else
            it->second.emplace<std::string>(change.text);
    }
    writer_.Queue(changes);
    return true;
}

bool SqlitePreferenceStore::Commit(const WriteBehind::Changes& changes) {
    // IMMEDIATE takes the write lock at the start, so a locked database fails here and not halfway
    // through the batch.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (const auto& [key, change] : changes) {
        if (!Apply(key, change)) {
            // Undoes the changes already applied and ends the transaction; left open, it would
            // make the next BEGIN fail.
            Exec("ROLLBACK");
            return false;
        }
    }
    if (Exec("COMMIT")) return true;
    // A COMMIT that fails, as on a busy database, can leave the transaction open.
    Exec("ROLLBACK");
    return false;
}

}  // namespace dino::platform
