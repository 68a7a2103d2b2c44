/* A SQLite extension that refuses every savepoint statement: loaded into a connection, it makes
 * that connection behave like a database whose driver has no savepoints. */

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

static int refuseSavepoints(void* unused, int action, const char* a, const char* b, const char* c,
                            const char* d) {
  (void)unused, (void)a, (void)b, (void)c, (void)d;
  return action == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
}

#ifdef __GNUC__
__attribute__((visibility("default")))
#endif
int sqlite3_nosavepoints_init(sqlite3* db, char** error, const sqlite3_api_routines* api) {
  (void)error;
  SQLITE_EXTENSION_INIT2(api);
  return sqlite3_set_authorizer(db, refuseSavepoints, 0);
}
