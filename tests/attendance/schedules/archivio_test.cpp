// The stores of the schedules window: the badge given once across workstations, and the numbering
// of a new assignment.

#include "attendance/schedules/archivio.h"
#include "platform/db/transaction_scope.h"
#include "prova_orari.h"

#include <QDate>

namespace prova_orari {

// Both employees start without a badge, so any holder of "44444" was made by the test itself.
class ArchivioOrari : public ProvaOrari {
 protected:
  void SetUp() override {
    dipendente(QStringLiteral("900001"), QStringLiteral("ZZALFA"), QStringLiteral("ANNA"));
    dipendente(QStringLiteral("900002"), QStringLiteral("ZZBETA"), QStringLiteral("BRUNO"));
  }
};

TEST_F(ArchivioOrari, TwoWorkstationsGivingOneBadgeStoreItOnce) {
  // A second workstation on the same database file.
  platform::db::Connessione altra;
  // A connection of its own on the same file goes through SQLite's locking as another process
  // would, which a second query on db() would not.
  altra.open({.backend = platform::db::Backend::Sqlite, .sqliteFile = prova.fileDatabase()});
  // Both find the badge free.
  EXPECT_FALSE(attendance::orari::Leggi_Id_Badge_su_tb_cnl_dip(ambiente(), QStringLiteral("44444")));
  EXPECT_EQ(altra.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_cod_st = '44444'")).value(0).toInt(),
            0);
  // The first stores it for its employee; the second then tries for another one.
  {
    // The commit has to come before the second workstation's update, or that update would meet the
    // lock and not the stored badge. An empty result from Scrivi_Badge means stored; a value names
    // the employee who holds the badge.
    platform::db::TransactionScope scope(db());
    EXPECT_FALSE(attendance::orari::Scrivi_Badge(ambiente(), QStringLiteral("900001"), QStringLiteral("44444")));
    scope.commit();
  }
  // The check sits inside the UPDATE, so nothing can slip in between looking and writing. The
  // subquery finds 900001 with "44444" and no row changes; the last parameter leaves out the
  // employee himself, who may save his own badge again.
  const int scritte = altra.execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = ? WHERE fs_dip_id = ? AND NOT EXISTS "
                     "(SELECT 1 FROM tb_cnl_dip altro WHERE altro.fs_dip_cod_st = ? AND altro.fs_dip_id <> ?)"),
      {QStringLiteral("44444"), QStringLiteral("900002"), QStringLiteral("44444"), QStringLiteral("900002")});
  EXPECT_EQ(scritte, 0);
  // And through the store itself, from this workstation, for the other employee.
  const auto titolare = attendance::orari::Scrivi_Badge(ambiente(), QStringLiteral("900002"), QStringLiteral("44444"));
  ASSERT_TRUE(titolare);
  EXPECT_EQ(titolare->codice, QStringLiteral("900001"));
  EXPECT_EQ(titolare->nome, QStringLiteral("ZZALFA ANNA"));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_cod_st = '44444'")), 1);
  altra.close();
}

TEST_F(ArchivioOrari, AWorkstationWaitingOnAnotherDoesNotStoreTheBadgeTwice) {
  platform::db::Connessione altra;
  // The lock is held by this same thread, which cannot commit while it waits here: a longer wait
  // would only delay the failure.
  altra.open(
      {.backend = platform::db::Backend::Sqlite, .sqliteFile = prova.fileDatabase(), .lockWaitMs = 100});
  platform::db::TransactionScope scope(db());
  EXPECT_FALSE(attendance::orari::Scrivi_Badge(ambiente(), QStringLiteral("900001"), QStringLiteral("44444")));
  // While the first one has not committed, the second cannot write (its transaction cannot even
  // begin): it fails rather than doubling.
  bool fallita = false;
  int scritte = 0;
  // The failure may come from beginTrans or from a later step, so the handler rolls back only if a
  // transaction was really opened.
  try {
    altra.beginTrans();
    scritte = altra.execute(
        QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = ? WHERE fs_dip_id = ? AND NOT EXISTS "
                       "(SELECT 1 FROM tb_cnl_dip altro WHERE altro.fs_dip_cod_st = ? AND altro.fs_dip_id <> ?)"),
        {QStringLiteral("44444"), QStringLiteral("900002"), QStringLiteral("44444"), QStringLiteral("900002")});
    altra.commitTrans();
  } catch (const platform::Errore&) {
    fallita = true;
    if (altra.inTransaction()) altra.rollbackTrans();
  }
  // The commit comes after the other attempt, so that the two overlap. Either a failure or zero
  // rows is accepted for the second; what counts is the single holder at the end.
  scope.commit();
  EXPECT_TRUE(fallita || scritte == 0);
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_cod_st = '44444'")), 1);
  altra.close();
}

TEST_F(ArchivioOrari, ANewAssignmentTakesTheGreatestRowNumberPlusOne) {
  assegnazione(QStringLiteral("900001"), 1, 1, QDate(2024, 9, 1));
  assegnazione(QStringLiteral("900001"), 2, 4, QDate(2024, 9, 1));
  assegnazione(QStringLiteral("900001"), 2, 9, QDate(2024, 9, 1), {}, QStringLiteral("0003"));
  // The number runs by employee and site: the greatest in "0001" is 4, so 5 comes next. It is
  // neither the count of rows plus one (3) nor the 10 that the row of site "0003" would give.
  EXPECT_EQ(attendance::orari::Inserisci_Assegnazione(ambiente(), QStringLiteral("900001"), QStringLiteral("0001"), 3,
                                                      QDate(2025, 1, 1), QVariant()),
            5);
  // With no rows yet the numbering starts from 1.
  EXPECT_EQ(attendance::orari::Inserisci_Assegnazione(ambiente(), QStringLiteral("900002"), QStringLiteral("0001"), 3,
                                                      QDate(2025, 1, 1), QVariant()),
            1);
  assegnazione(QStringLiteral("900002"), 3, 32767, QDate(2025, 1, 1));
  // After 32767 the next number would no longer fit a signed 16-bit integer, so the insert throws
  // instead of wrapping round.
  EXPECT_THROW(attendance::orari::Inserisci_Assegnazione(ambiente(), QStringLiteral("900002"), QStringLiteral("0001"), 3,
                                                         QDate(2025, 2, 1), QVariant()),
               platform::Errore);
}

TEST_F(ArchivioOrari, TheSchoolDescription) {
  int non_trovata = 0;
  QString descrizione = QStringLiteral("prima");
  // A code that is not found sets the flag to 1 and leaves the description as it was, so the
  // caller must look at the flag and not at the text.
  attendance::orari::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("9999"), non_trovata, descrizione);
  EXPECT_EQ(non_trovata, 1);
  EXPECT_EQ(descrizione, QStringLiteral("prima"));
  // The code comes from the table, so the test does not depend on which schools the demo holds.
  const QString scuola = valore(QStringLiteral("SELECT MIN(fs_user_id) FROM tb_usr_user")).toString();
  descrizione.clear();
  attendance::orari::Leggi_Id_Scuola_Istituto(ambiente(), scuola, non_trovata, descrizione);
  EXPECT_EQ(non_trovata, 0);
  const QString atteso =
      valore(QStringLiteral("SELECT fs_user_tipo || ' - ' || fs_user_nome || ' -  - Cod.Mec.:' || fs_user_cod_mec FROM "
                            "tb_usr_user WHERE fs_user_id = ?"),
             {scuola})
          .toString();
  EXPECT_EQ(descrizione, atteso);
}

}  // namespace prova_orari
