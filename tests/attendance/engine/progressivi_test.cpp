/*
 * Monthly totals are saved and carried into the next month, and an employee's entries are given
 * their next number. The selected year, the zero-based month and the totals array travel in the
 * fixture's state, which the save writes as one row per employee, month and year and the
 * previous-month read fills again. Failure cases check what survives a refused insert, an
 * unreadable value and an exhausted numbering. Where a message is expected, its answer is queued
 * before the call.
 */
#include "attendance/engine/progressivi.h"

#include "prova_motore.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

class Progressivi : public Motore {
 protected:
  // Mese_Sel counts from 0 while the stored month is two digits from 01, so 0 is saved as '01' and
  // 11 as '12'.
  Progressivi() {
    s.Anno_Sel = QStringLiteral("2025");
    s.Mese_Sel = 0;  // January
  }
  // Each entry has its own size and the signs alternate (1 gives -107, 2 gives 207), so swapped
  // columns or a lost minus sign would show. Entry 0 is 7, not 0, which lets the round trip show
  // that it is cleared.
  static std::array<int, 16> esempio() {
    std::array<int, 16> p{};
    for (int i = 0; i < 16; ++i) p[i] = (i % 2 ? -1 : 1) * (i * 100 + 7);
    return p;
  }
};

TEST_F(Progressivi, LaRigaDelMeseAndataERitorno) {
  s.Mese_Sel = 11;  // December 2024 is saved...
  s.Anno_Sel = QStringLiteral("2024");
  s.Progressivi_Mese = esempio();
  ASSERT_TRUE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  // ...as fifteen decimal texts, read back with plain SQL.
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT * FROM tb_peo_pro_dip_brondal WHERE fs_pro_cod_dip = '900001' AND fs_pro_mese = '12' AND "
      "fs_pro_anno = '2024'"));
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text(QStringLiteral("fi_pro1")), QStringLiteral("-107"));
  EXPECT_EQ(rs.text(QStringLiteral("fi_pro2")), QStringLiteral("207"));
  EXPECT_EQ(rs.text(QStringLiteral("fi_pro15")), QStringLiteral("-1507"));
  rs.close();

  // ...and January 2025 starts from it: entries 1 to 15 replaced, entry 0 cleared.
  s.Anno_Sel = QStringLiteral("2025");
  // The month before index 0 is December of the year before, so the lookup must step back to
  // 12/2024.
  s.Mese_Sel = 0;
  // 55 occurs nowhere in the sample, so an entry the read failed to replace would stand out.
  s.Progressivi_Mese.fill(55);
  Leggi_Progressivi_Mese_Precedente(ambiente(), s, QStringLiteral("900001"));
  std::array<int, 16> atteso = esempio();
  atteso[0] = 0;
  EXPECT_EQ(s.Progressivi_Mese, atteso);

  // February has no stored January: the totals stay.
  s.Mese_Sel = 1;
  // The row looked for is 01/2025, which has not been saved yet. Its absence is no error: the
  // totals stay and no message is raised.
  s.Progressivi_Mese.fill(55);
  Leggi_Progressivi_Mese_Precedente(ambiente(), s, QStringLiteral("900001"));
  EXPECT_EQ(s.Progressivi_Mese[1], 55);
  EXPECT_TRUE(host().messages().empty());

  // A second save of the same month replaces the row.
  s.Mese_Sel = 0;
  s.Progressivi_Mese.fill(3);
  ASSERT_TRUE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  ASSERT_TRUE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  EXPECT_EQ(
      db().query(QStringLiteral("SELECT * FROM tb_peo_pro_dip_brondal WHERE fs_pro_cod_dip = '900001' AND "
                                "fs_pro_mese = '01'"))
          .recordCount(),
      1);
}

TEST_F(Progressivi, UnaScritturaFallitaLasciaLaRigaPrecedente) {
  s.Progressivi_Mese = esempio();
  ASSERT_TRUE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  QSqlQuery q(db().database());
  // The trigger refuses a row whose first total is 999, which makes the next save fail at its
  // insert. If the old row had been removed by then, it would have to come back for the checks
  // below to hold.
  ASSERT_TRUE(q.exec(
      QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON tb_peo_pro_dip_brondal WHEN NEW.fi_pro1 = "
                     "'999' BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")));
  s.Progressivi_Mese[1] = 999;
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_pro_dip_brondal"));
  EXPECT_FALSE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  EXPECT_EQ(host().messages().size(), 1u);
  int nt = -1;
  QString dip = QStringLiteral("900001");
  std::array<int, 16> letti{};
  Leggi_su_tb_peo_pro_dip_brondal(ambiente(), nt, dip, QStringLiteral("01"), QStringLiteral("2025"), letti);
  EXPECT_EQ(nt, 0);
  // -107 is the first save's value; 999 would mean the refused row got in, and 0 that the old one
  // was lost.
  EXPECT_EQ(letti[1], -107);
}

TEST_F(Progressivi, UnValoreNonNumericoSiSegnalaEVale0) {
  s.Progressivi_Mese = esempio();
  ASSERT_TRUE(Salva_Progressivi_Mese(ambiente(), s, QStringLiteral("900001")));
  db().execute(
      QStringLiteral("UPDATE tb_peo_pro_dip_brondal SET fi_pro3 = 'abc' WHERE fs_pro_cod_dip = '900001'"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_su_tb_peo_pro_dip_brondal"));
  int nt = -1;
  QString dip = QStringLiteral("900001");
  std::array<int, 16> letti{};
  // Filling with 9 shows that the zeros found below were written by the read, entry 0 included.
  letti.fill(9);
  Leggi_su_tb_peo_pro_dip_brondal(ambiente(), nt, dip, QStringLiteral("01"), QStringLiteral("2025"), letti);
  // One bad column sets nt to 1, yet the reading goes on: entry 3 becomes 0 and entry 4 still gets
  // its 407.
  EXPECT_EQ(nt, 1);
  EXPECT_EQ(letti[3], 0);
  EXPECT_EQ(letti[4], 407);
  EXPECT_EQ(letti[0], 0);
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(Progressivi, LaNumerazioneDelleScritture) {
  QString numero;
  ASSERT_TRUE(Prossimo_Numero_Scrittura(ambiente(), QStringLiteral("900001"), numero));
  EXPECT_EQ(numero, QStringLiteral("000001"));
  // Asking for a number reserves nothing: the last one is still "0" after "000001" was handed out.
  EXPECT_EQ(Leggi_Ultimo_su_tb_peo_assbdip(ambiente(), QStringLiteral("900001")), QStringLiteral("0"));
  // The ids mix padded, unpadded and non-numeric texts. The highest number is 41, so the next is
  // 42, padded to six digits.
  for (const char* id : {"41", "000040", "ABC", "9X"})
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id) VALUES ('900001', ?)"),
        {QString::fromLatin1(id)});
  ASSERT_TRUE(Prossimo_Numero_Scrittura(ambiente(), QStringLiteral("900001"), numero));
  EXPECT_EQ(numero, QStringLiteral("000042"));  // as text "ABC" and "9X" would win, and "000041" clash
  db().beginTrans();
  ASSERT_TRUE(Scrive_su_tb_peo_assbdip(ambiente(), QStringLiteral("900001"), QStringLiteral("01/09/2025"),
                                       QStringLiteral("00:01"), QStringLiteral("23:00"),
                                       QStringLiteral("SCR"), QStringLiteral("T"),
                                       QStringLiteral("Saldo Iniziale"), numero));
  // The entry just written is not committed yet, but the numbering already counts it; otherwise
  // two entries in one transaction would get the same number.
  ASSERT_TRUE(Prossimo_Numero_Scrittura(ambiente(), QStringLiteral("900001"), numero));
  EXPECT_EQ(numero, QStringLiteral("000043"));
  db().commitTrans();
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = '900001' AND fs_assbdip_id = '000042'"));
  ASSERT_EQ(rs.recordCount(), 1);
  // The date text is read day first: 01/09/2025 is 1 September, not 9 January.
  EXPECT_EQ(rs.value(QStringLiteral("fd_assbdip_data")).toDate(), QDate(2025, 9, 1));
  EXPECT_EQ(rs.value(QStringLiteral("ft_assbdip_h_ini")).toDateTime().time(), QTime(0, 1));
  EXPECT_EQ(rs.value(QStringLiteral("ft_assbdip_durata")).toDateTime().time(), QTime(23, 0));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assbdip_codass")), QStringLiteral("SCR"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assbdip_desc")), QStringLiteral("Saldo Iniziale"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assbdip_tp")), QStringLiteral("T"));
  rs.close();
  EXPECT_TRUE(host().messages().empty());

  // The last number taken: refused, nothing written.
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id) VALUES ('900001', "
                     "'999999')"));
  host().answerMessage(platform::mb::Ok);
  // The marker must survive the refusal, so a caller has to test the returned bool before using
  // the number.
  numero = QStringLiteral("prima");
  EXPECT_FALSE(Prossimo_Numero_Scrittura(ambiente(), QStringLiteral("900001"), numero));
  EXPECT_EQ(numero, QStringLiteral("prima"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il dipendente <900001> ha raggiunto il numero massimo di "
                           "scritture (999999). Impossibile registrarne altre."));
  // The mask keeps the icon bits of the style and drops the button bits, so the check concerns the
  // icon alone.
  EXPECT_EQ(host().messages()[0].style & 0x70, platform::mb::Information);
}

}  // namespace
