// The one-row lookups of the punch window.

#include "attendance/punches/ricerche.h"

#include "prova_timbrature.h"

namespace prova_timbrature {

using namespace attendance::gestione;

using Ricerche = ProvaTimbrature;

// Passing module 0 must bring back 1 in id, the module stored by this test, together with its
// description.
TEST_F(Ricerche, ModuloZeroLeggeIlModuloUnoEDescrizioneDi38Caratteri) {
  // The text is 36 + 2 + 7 + 5 = 50 characters long. The expected description is the first 38, so
  // it keeps the padding of the name and also the "10" that follows it.
  const QString codificata = QStringLiteral("Modulo uno").leftJustified(36) + QStringLiteral("10") +
                             QStringLiteral("0111110") + QStringLiteral("02160");
  testata(1, codificata);
  int id = 0;
  // Starts at -1, which is neither found (0) nor not found (1), so a call that forgets to set it
  // fails the check.
  int ok = -1;
  QString descrizione = QStringLiteral("prima");
  Leggi_Id_Modulo_Orario(ambiente(), Sede, id, ok, descrizione);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(descrizione, codificata.left(38));
  EXPECT_EQ(descrizione.size(), 38);
  // A module the site lacks: not found, the description kept.
  id = 7;
  // Put back to a marker, since the first lookup overwrote it; otherwise "kept" could not be told
  // from "read again".
  descrizione = QStringLiteral("prima");
  Leggi_Id_Modulo_Orario(ambiente(), Sede, id, ok, descrizione);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(descrizione, QStringLiteral("prima"));
  // A missing row is an ordinary result told through ok alone, without a message box; a database
  // error does show one, as the last test checks.
  EXPECT_TRUE(host().messages().empty());
}

// The stored value "1*" comes back split in two, eu "1" and segno "*"; a plain "0" gives an empty
// segno.
TEST_F(Ricerche, LaTimbraturaSiTrovaPerOraDelGiorno) {
  const QDate g(2024, 11, 4);
  timbratura(QStringLiteral("900001"), g, ora(QStringLiteral("08:00:00")), QStringLiteral("1*"), QStringLiteral("0001"));
  // This time carries the date 1899-12-30, unlike the punch above, and must still be found by its
  // time of day.
  timbratura(QStringLiteral("900001"), g, ora(QStringLiteral("13:00:05"), QDate(1899, 12, 30)), QStringLiteral("0"));
  struct Caso {
    const char* ora;
    int ok;
    const char* eu;
    const char* segno;
  };
  // Missing seconds count as zero and nothing is rounded to the minute: "08:00" finds 08:00:00,
  // but "13:00" does not find 13:00:05. On a miss the markers "x" and "y" must survive, so eu and
  // segno are written only when a row is found.
  for (const Caso& c : {Caso{"08:00", 0, "1", "*"}, Caso{"08:00:00", 0, "1", "*"}, Caso{"13:00:05", 0, "0", ""},
                        Caso{"13:00", 1, "x", "y"}, Caso{"08:00:01", 1, "x", "y"}}) {
    int ok = -1;
    QString eu = QStringLiteral("x");
    QString segno = QStringLiteral("y");
    Leggi_Id_su_tb_peo_bdgdef(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"),
                              QString::fromLatin1(c.ora), ok, eu, segno);
    EXPECT_EQ(ok, c.ok) << c.ora;
    EXPECT_EQ(eu, QString::fromLatin1(c.eu)) << c.ora;
    EXPECT_EQ(segno, QString::fromLatin1(c.segno)) << c.ora;
  }
  int ok = -1;
  QString eu;
  QString segno;
  // Same employee and time, one day later: the date is part of the key.
  Leggi_Id_su_tb_peo_bdgdef(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-05"),
                            QStringLiteral("08:00"), ok, eu, segno);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Ricerche, LaNotaSenzaRigaDaTestoVuotoEPresaInCaricoZero) {
  db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, "
                              "fs_ora_vist, fs_ora_flg2) VALUES ('900001', '2024-11-04', '08:00:00.000', 'Rettifica', "
                              "'1', '2')"));
  int ok = -1;
  // Both outputs start with values that differ from the stored ones, so the checks prove they were
  // written.
  QString nota = QStringLiteral("vecchia");
  QString vista = QStringLiteral("x");
  Leggi_Id_su_tb_peo_note_brondal(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"),
                                  QStringLiteral("08:00:00.000"), ok, nota, vista);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(nota, QStringLiteral("Rettifica"));
  EXPECT_EQ(vista, QStringLiteral("1"));
  // Keyed with the seconds and ".000": a time without them finds nothing.
  Leggi_Id_su_tb_peo_note_brondal(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"),
                                  QStringLiteral("08:00"), ok, nota, vista);
  EXPECT_EQ(ok, 1);
  // Unlike the punch lookup, a miss here overwrites the outputs: the note read just before is
  // emptied and vista falls from "1" to "0", so nothing from an earlier row lingers.
  EXPECT_EQ(nota, QString());
  EXPECT_EQ(vista, QStringLiteral("0"));
}

TEST_F(Ricerche, OrarioDelGiornoBadgeDipendenteECausale) {
  giorno(3, 2, ora(QStringLiteral("07:45")));
  int salta = -1;
  QString orario = QStringLiteral("prima");
  Leggi_Id_tb_peo_orario(ambiente(), Sede, 3, 2, salta, orario);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(orario, QStringLiteral("07:45"));
  // Only the last number of the key changes. orario is deliberately not reset: it holds 07:45 from
  // the hit above and must keep it when salta becomes 1.
  Leggi_Id_tb_peo_orario(ambiente(), Sede, 3, 3, salta, orario);
  EXPECT_EQ(salta, 1);
  EXPECT_EQ(orario, QStringLiteral("07:45"));

  dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("90001"));
  int ok = -1;
  QString id = QStringLiteral("x");
  QString nome = QStringLiteral("y");
  Leggi_Id_Badge_su_tb_cnl_dip(ambiente(), QStringLiteral("90001"), ok, id, nome);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("900001"));
  EXPECT_EQ(nome, QStringLiteral("ROSSI MARIO"));
  // The hit above replaced the marker, so it is set again to show that an unknown badge leaves id
  // alone.
  id = QStringLiteral("x");
  Leggi_Id_Badge_su_tb_cnl_dip(ambiente(), QStringLiteral("99999"), ok, id, nome);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(id, QStringLiteral("x"));
  nome = QStringLiteral("y");
  Leggi_Id_Dip_su_tb_cnl_dip(ambiente(), QStringLiteral("900001"), ok, nome);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(nome, QStringLiteral("ROSSI MARIO"));
  Leggi_Id_Dip_su_tb_cnl_dip(ambiente(), QStringLiteral("999999"), ok, nome);
  EXPECT_EQ(ok, 1);

  // The demo's code "104" has the keypad number 99; 98 has none.
  QString codice = QStringLiteral("x");
  // The keypad number goes in and the code comes out: 99 gives "104".
  Leggi_Id_Causale_Timbratura_su_tb_peo_assb(ambiente(), 99, QStringLiteral("1"), QStringLiteral("SS"), ok, codice);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(codice, QStringLiteral("104"));
  codice = QStringLiteral("x");
  Leggi_Id_Causale_Timbratura_su_tb_peo_assb(ambiente(), 98, QStringLiteral("1"), QStringLiteral("SS"), ok, codice);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(codice, QStringLiteral("x"));
  // The number 99 exists, but with "2" in place of "1" it is not found, so that argument takes
  // part in the search as well.
  Leggi_Id_Causale_Timbratura_su_tb_peo_assb(ambiente(), 99, QStringLiteral("2"), QStringLiteral("SS"), ok, codice);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Ricerche, IlModuloInVigoreSecondoLaDataDiInizio) {
  // The INSERT names no columns, so the six values must follow the table's own order; the empty
  // QVariant stores NULL in the last one.
  auto assegna = [this](int modulo, int prog, const QDate& inizio) {
    db().execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES (?, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("900001"), Sede, modulo, prog, inizio, QVariant()});
  };
  int modulo = 0;
  // Before this test assigns a module the answer is 1, not the 0 passed in.
  Leggi_Modulo_Orario_Dip(ambiente(), QStringLiteral("900001"), Sede, QStringLiteral("20241215"), modulo);
  EXPECT_EQ(modulo, 1);
  assegna(2, 1, QDate(2024, 9, 1));
  assegna(3, 2, QDate(2025, 1, 1));
  struct Caso {
    const char* data;
    int modulo;
  };
  // 15 December 2024 lies between the two starts and gives module 2; 1 January 2025 is itself a
  // start day and already gives 3; 1 August 2024 precedes both and gives the earliest assignment,
  // 2, not the 1 seen without assignments. Each expected value differs from the one left in modulo
  // by the call before, so a stale result would fail.
  for (const Caso& c : {Caso{"20241215", 2}, Caso{"20250101", 3}, Caso{"20240801", 2}}) {
    Leggi_Modulo_Orario_Dip(ambiente(), QStringLiteral("900001"), Sede, QString::fromLatin1(c.data), modulo);
    EXPECT_EQ(modulo, c.modulo) << c.data;
  }
}

TEST_F(Ricerche, UnErroreDelDataBaseSiMostraEDaNonTrovato) {
  // Without its table the query itself fails, which is a different path from finding no row.
  db().execute(QStringLiteral("DROP TABLE tb_peo_note_brondal"));
  // Registered before the call, because the message appears while the lookup is running.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_su_tb_peo_note_brondal"));
  // Starts at 0, the value for found, so the 1 expected below must come from the error path.
  int ok = 0;
  QString nota;
  QString vista;
  Leggi_Id_su_tb_peo_note_brondal(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"),
                                  QStringLiteral("08:00:00.000"), ok, nota, vista);
  EXPECT_EQ(ok, 1);
}

}  // namespace prova_timbrature
