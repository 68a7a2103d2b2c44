// The saved lists of the demo: what search, removal, the ledger's availability and its summary show.

#include "output/stampante.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/decreto_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/noipa_cu.h"
#include "payroll/central/pagine_cu.h"
#include "payroll/central/ricerca_lista_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/salva_lista_cu.h"
#include "payroll/central/tabelle_cu.h"
#include "payroll/central/var_prot.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <map>

namespace {

namespace cu = payroll::cedolino_unico;
namespace R = cu::Riga_Lista_CU;

// The fixture builds its database with these options and the tests read annoScolastico from the
// same defaults, so the years expected below follow the demo's data.
voved::OpzioniDemo listeDemo() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class DemoListeCU : public support::TestConAmbiente {
 protected:
  DemoListeCU() : TestConAmbiente(listeDemo()) {}
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Whole cents make sums of doubles comparable with ==. 0.1 + 0.2 is not exactly 0.3, yet both
  // come out of here as 30.
  static double centesimi(double v) { return std::round(v * 100); }
};

// Works from the lists up to the chapters: the first loop checks each list and adds its rows into
// perCapitolo, the last one compares each chapter's committed amount with that map. The order
// matters, because a chapter read before the lists would find no sums.
TEST_F(DemoListeCU, OgniListaSommaLeSueRigheEICapitoliNePortanoIlTotale) {
  const QString anno = QString::number(voved::OpzioniDemo().annoScolastico);
  const QString prima = QString::number(anno.toInt() - 1);
  // What the header and the rows of one list must show. The position in the table is the key:
  // entry i describes list number i + 1.
  struct Attesa {
    QString anno, capitolo, piano, compenso, sottocompenso, area;
    int righe;
    bool autorizzata;
  };
  const std::vector<Attesa> attese = {
      {anno, "2155", "05", "A006", "0001", "0", 6, false}, {anno, "2155", "05", "AA01", "ST01", "0", 4, false},
      {anno, "2155", "05", "A006", "0002", "0", 3, true},  {prima, "2155", "05", "A006", "0001", "0", 5, false},
      {"2012", "2155", "05", "", "", "0", 3, false},     {anno, "2154", "07", "", "", "1", 3, false},
  };
  platform::db::Recordset rs = db().query(QStringLiteral("SELECT prg_movimento FROM tb_sti_cu_tes_brondal ORDER BY prg_movimento"));
  QList<long> numeri;
  for (; !rs.eof(); rs.moveNext()) numeri << long(cu::Numero_Da_Testo(rs.text(QStringLiteral("prg_movimento"))));
  // The loop below reaches the lists by position. A missing number would break the pairing with
  // the table, and a seventh list would be absent from the sums per chapter.
  ASSERT_EQ(numeri, (QList<long>{1, 2, 3, 4, 5, 6}));
  // Keyed by year, chapter and plan joined without separators. Lists 1, 2 and 3 share one key, so
  // their totals add up in a single entry.
  std::map<QString, double> perCapitolo;
  for (std::size_t i = 0; i < attese.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Attesa& a = attese[i];
    const auto letta = cu::Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente(), long(i + 1));
    ASSERT_TRUE(letta);
    const cu::Testata_Lista_CU& t = letta->testata;
    EXPECT_EQ(t.anno, a.anno);
    EXPECT_EQ(t.capitolo + QLatin1Char('/') + t.piano, a.capitolo + QLatin1Char('/') + a.piano);
    // An empty compensation in the table means "not compared", not "must be empty". The
    // subcompensation below has no such exception: lists 5 and 6 must really have it blank.
    if (!a.compenso.isEmpty()) {
      EXPECT_EQ(t.compenso, a.compenso);
    }
    EXPECT_EQ(t.cod_sottoc, a.sottocompenso);
    EXPECT_EQ(t.flg1, a.area);
    EXPECT_EQ(t.autorizzato, a.autorizzata ? QStringLiteral("1") : QStringLiteral("0"));
    const QList<R::Valori> righe = cu::Leggi_Righe_Lista_CU(ambiente(), long(i + 1));
    // Fatal, because without the expected rows the sums that follow would tell nothing useful.
    ASSERT_EQ(righe.size(), a.righe);
    double somma = 0;
    for (const R::Valori& r : righe) {
      somma += cu::Numero_Da_Testo(r.importo);
      // A row's amount is its quantities times the list's unit values.
      double calcolato = 0;
      // Each column is rounded to cents before it is added. Three columns of 0,333 give 33 + 33 +
      // 33 = 99, while rounding their sum would give 100, so the order of rounding and adding is
      // part of the rule.
      for (std::size_t k = 0; k < 8; ++k)
        calcolato += centesimi(cu::Numero_Da_Testo(r.quantita[k]) * cu::Numero_Da_Testo(t.val_col[k]));
      EXPECT_EQ(calcolato, centesimi(cu::Numero_Da_Testo(r.importo))) << r.codice.toStdString();
    }
    EXPECT_EQ(centesimi(somma), centesimi(cu::Numero_Da_Testo(t.totale)));
    EXPECT_GT(somma, 0);
    // A comparison of texts, which orders four-digit years correctly. "2012" is not greater than
    // itself, so the old list is excused from the file name and the taxation type.
    if (a.anno > QLatin1String("2012")) {
      EXPECT_TRUE(t.nome_file.endsWith(QStringLiteral(".xml")));
      // The stored name must already be in the form the cleaning function yields, so cleaning it
      // again changes nothing.
      EXPECT_EQ(cu::Pulisci_Nome_File_NoiPA(t.nome_file), t.nome_file);
      EXPECT_FALSE(t.tp_tass.isEmpty());
    }
    perCapitolo[t.anno + t.capitolo + t.piano] += somma;
  }

  // The uncoded beneficiary of the overtime list, named in its note.
  const QList<R::Valori> straordinari = cu::Leggi_Righe_Lista_CU(ambiente(), 2);
  int nonCodificati = 0;
  for (const R::Valori& r : straordinari)
    if (r.codice == R::Codice_Non_Codificato) {
      ++nonCodificati;
      EXPECT_FALSE(r.nota.trimmed().isEmpty());
    }
  EXPECT_EQ(nonCodificati, 1);
  // The list of 2012 names a pay structure of the payroll.
  const auto vecchia = cu::Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente(), 5);
  ASSERT_TRUE(vecchia);
  // Starts at 1, so that the 0 expected afterwards can only have been written by the call.
  short nonTrovato = 1;
  QString struttura;
  // The compensation field of this list holds the identifier looked up here, which is why its
  // entry in the table above leaves that field empty.
  cu::Leggi_Id_Strutt_Retr(ambiente(), nonTrovato, vecchia->testata.compenso, struttura);
  EXPECT_EQ(nonTrovato, 0);
  EXPECT_FALSE(struttura.isEmpty());

  // Each chapter: committed = its lists' total; allocated = the sum of its two to four rows.
  platform::db::Recordset k = db().query(QStringLiteral("SELECT * FROM tb_sti_cu_fi_tes_brondal"));
  int capitoli = 0;
  for (; !k.eof(); k.moveNext()) {
    ++capitoli;
    const QString a = k.text(QStringLiteral("fs_fi_tes_anno"));
    const QString c = k.text(QStringLiteral("fs_fi_tes_capitolo"));
    const QString p = k.text(QStringLiteral("fs_fi_tes_sottoconto"));
    SCOPED_TRACE((a + c + p).toStdString());
    // A null committed amount counts as 0, the same value expected below for a chapter that has no
    // list.
    const double impegnato = k.isNull(QStringLiteral("fdc_fi_tes_val_autorizzato"))
                                 ? 0
                                 : cu::Numero_Da_Testo(k.text(QStringLiteral("fdc_fi_tes_val_autorizzato")));
    // Searched with find because operator[] would add an entry of 0 for a chapter without lists,
    // and the later test against end() would then see a list where there is none.
    const auto liste = perCapitolo.find(a + c + p);
    EXPECT_EQ(centesimi(impegnato), liste == perCapitolo.end() ? 0 : centesimi(liste->second));
    platform::db::Recordset r = db().query(
        QStringLiteral("SELECT fdc_fi_rig_importo, fs_fi_rig_flg1 FROM tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_anno = ? "
                       "AND fs_fi_rig_capitolo = ? AND fs_fi_rig_sottoconto = ?"),
        {a, c, p});
    double assegnato = 0;
    int righe = 0;
    for (; !r.eof(); r.moveNext()) {
      ++righe;
      assegnato += cu::Numero_Da_Testo(r.text(QStringLiteral("fdc_fi_rig_importo")));
      // The area is stored on both the chapter and its rows, and the two must agree.
      EXPECT_EQ(r.text(QStringLiteral("fs_fi_rig_flg1")), k.text(QStringLiteral("fs_fi_tes_flg1")));
    }
    EXPECT_GE(righe, 2);
    EXPECT_LE(righe, 4);
    const double stanziato = cu::Numero_Da_Testo(k.text(QStringLiteral("fdc_fi_tes_val_stanziato")));
    EXPECT_EQ(centesimi(assegnato), centesimi(stanziato));
    // Strictly greater: each chapter must still have something available once its lists are taken
    // off.
    EXPECT_GT(stanziato, impegnato);
    // Every list is of the chapter's area.
    if (liste != perCapitolo.end()) {
      platform::db::Recordset aree = db().query(
          QStringLiteral("SELECT fs_tes_flg1 FROM tb_sti_cu_tes_brondal WHERE fs_tes_anno = ? AND fs_tes_capitolo = ? "
                         "AND fs_tes_sottoconto = ?"),
          {a, c, p});
      for (; !aree.eof(); aree.moveNext())
        EXPECT_EQ(aree.text(QStringLiteral("fs_tes_flg1")), k.text(QStringLiteral("fs_fi_tes_flg1")));
    }
  }
  EXPECT_EQ(capitoli, 4);
}

// The rows stand as a save leaves them: sorted by the name of the line.
TEST_F(DemoListeCU, LeRigheSonoNellOrdineDelSalvataggio) {
  // Each stored row is composed again as a line of the window, then a sorted copy is compared with
  // the lines in the order they were read. If the sort moves anything, the rows were not stored in
  // order.
  for (long numero = 1; numero <= 6; ++numero) {
    SCOPED_TRACE(numero);
    QStringList righe;
    int n = 0;
    // Taken by value, since the number and the name are filled in before the line is composed.
    for (R::Valori v : cu::Leggi_Righe_Lista_CU(ambiente(), numero)) {
      v.numero = QString::number(++n);
      platform::db::Recordset d = db().query(
          QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {v.codice});
      // The uncoded beneficiary has no record in the register, so the fixed name stands in for
      // surname and name and takes part in the sort like the others.
      if (v.codice == R::Codice_Non_Codificato) {
        EXPECT_TRUE(d.eof());
        v.nome = R::Nome_Non_Codificato;
      } else {
        // Fatal, because the surname and the name are read from this record on the next line.
        ASSERT_FALSE(d.eof()) << v.codice.toStdString();
        v.nome = d.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') + d.text(QStringLiteral("fs_dip_nome")).trimmed();
      }
      righe << R::Componi(v);
    }
    QStringList ordinate = righe;
    cu::Ordina_Lista(ordinate);
    EXPECT_EQ(ordinate, righe);
  }
}

// The supply teachers' list: whole period lines with the appointment, the salary columns in them as
// in the row, one qualification outside the NoiPA table.
TEST_F(DemoListeCU, LaListaDeiSupplentiHaLeNomineComplete) {
  const auto t = cu::Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente(), 6);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->testata.des_col[0], QStringLiteral("Stipendio"));
  // The limit of 20 characters includes the extension, and ".xml" takes four of them.
  EXPECT_LE(t->testata.nome_file.size(), 16 + 4);
  QStringList qualifiche;
  for (const R::Valori& r : cu::Leggi_Righe_Lista_CU(ambiente(), 6)) {
    SCOPED_TRACE(r.codice.toStdString());
    namespace N = cu::Riferimento_Nomina;
    // The fields below are cut at fixed positions. On a shorter note mid() would return a
    // truncated or empty text, so the length is settled first.
    ASSERT_EQ(r.nota.size(), 129);
    EXPECT_FALSE(r.nota.mid(N::Pos_Protocollo, N::Lun_Protocollo).trimmed().isEmpty());
    // fromString() with an explicit format gives an invalid date for blanks and for impossible
    // days such as 31/02, so this covers both presence and form.
    EXPECT_TRUE(QDate::fromString(r.nota.mid(N::Pos_Data_Nomina, N::Lun_Data), QStringLiteral("dd/MM/yyyy")).isValid());
    EXPECT_TRUE(QDate::fromString(r.nota.mid(N::Pos_Inizio, N::Lun_Data), QStringLiteral("dd/MM/yyyy")).isValid());
    EXPECT_TRUE(QDate::fromString(r.nota.mid(N::Pos_Fine, N::Lun_Data), QStringLiteral("dd/MM/yyyy")).isValid());
    // Column k starts k * (Lun_Colonna_Nota + 1) after the first, the extra character being the
    // gap between columns. Values are compared as numbers, so padding does not count.
    for (int k = 0; k < R::Colonne_Nota; ++k)
      EXPECT_EQ(cu::Numero_Da_Testo(r.nota.mid(R::Pos_Colonne_Nota + k * (R::Lun_Colonna_Nota + 1), R::Lun_Colonna_Nota).trimmed()),
                cu::Numero_Da_Testo(r.quantita[std::size_t(k)]))
          << k;
    EXPECT_GT(cu::Numero_Da_Testo(r.nota.mid(N::Pos_Retribuzione_Base, N::Lun_Retribuzione_Base).trimmed()), 0);
    // Each quantity fits its column of the list's line.
    for (const QString& q : r.quantita) EXPECT_LE(q.size(), R::Lun_Colonna);
    // The two characters from position 19 are the qualification code, the same text the conversion
    // below receives.
    qualifiche << r.nota.mid(19, 2);
  }
  int fuoriTabella = 0;
  // An empty conversion marks a code that the table does not hold.
  for (const QString& q : qualifiche)
    if (cu::Converte_Qualifica_CU(q).isEmpty()) ++fuoriTabella;
  EXPECT_EQ(fuoriTabella, 1);
  EXPECT_TRUE(qualifiche.contains(QStringLiteral("K0")));
}

TEST_F(DemoListeCU, IlDecretoDellaDemoPortaLeTreFirme) {
  // The shipped template, copied where the school has none; the folders of a test.
  const QString spediti = ambiente().cartelle().dataDir + QStringLiteral("/modelli/cedolino");
  // QFile::copy() does not create folders, and it fails when the target already exists, so the
  // folder is made first and must not yet contain the template.
  QDir().mkpath(spediti);
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/cedolino/Decreto_Spesa_Cedolino_Unico.rtf"),
                          spediti + QStringLiteral("/Decreto_Spesa_Cedolino_Unico.rtf")));
  const QString matrici = prova.cartella() + QStringLiteral("/matrici/");
  const QString uscita = prova.cartella() + QStringLiteral("/uscita/");
  // Only the output folder is created. The matrix folder is left out on purpose of the scenario:
  // the school has no template of its own there.
  QDir().mkpath(uscita);
  platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host().printer().current()));
  cu::Registra_Liste_Cedolino_Unico(ambiente());
  auto form = std::make_unique<cu::QVSTGECU>(ambiente(), QStringLiteral("A"), cu::Estensioni_Predefinite_QVSTGECU());
  // Taken before the pointer is moved: the host then owns the window, and the reference stays good
  // because moving the pointer does not move the object.
  cu::QVSTGECU& f = *form;
  host().showForm(std::move(form));
  // Set after showForm(), since opening the window fills Parametri with the stored values and
  // would replace these.
  f.Parametri[cu::Par_Path_Matrice] = matrici;
  f.Parametri[cu::Par_Nome_Matrice] = cu::Nome_Matrice_Predefinito;
  f.Parametri[cu::Par_Path_Destinazione] = uscita;
  f.T_Sel0.setText(QString::number(listeDemo().annoScolastico));
  f.T_Sel1.setText(QStringLiteral("02"));
  f.T_Sel22.setText(QStringLiteral("1.225,00"));
  f.Data_Stampa.setText(QStringLiteral("02/03/") + f.T_Sel0.text());
  f.Id_Lista = 1;
  cu::Stampa_Decreto(f);
  // Every signatory has its row: nothing is told.
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  const QString decreto = uscita + cu::Nome_Matrice_Predefinito;
  // Compares the whole list, so the decree must be opened once and nothing else with it.
  ASSERT_EQ(host().documentsOpened(), QStringList{decreto});
  QFile in(decreto);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  // Latin-1 turns each byte into one character, so no byte of the file can be lost in decoding
  // before the search.
  const QString testo = QString::fromLatin1(in.readAll());
  platform::db::Recordset rs = db().query(QStringLiteral("SELECT fs_firme_id, fs_firme_desc, fs_firme_nome FROM tb_sti_firme ORDER BY fs_firme_id"));
  QStringList ids;
  for (; !rs.eof(); rs.moveNext()) {
    ids << rs.text(QStringLiteral("fs_firme_id"));
    for (const char* colonna : {"fs_firme_desc", "fs_firme_nome"}) {
      const QString valore = rs.text(QString::fromLatin1(colonna));
      // Needed beside the next check: contains() is true for an empty text, so a blank signatory
      // would otherwise pass unnoticed.
      EXPECT_FALSE(valore.trimmed().isEmpty()) << colonna;
      EXPECT_TRUE(testo.contains(valore)) << valore.toStdString();
    }
  }
  EXPECT_EQ(ids, (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
}

}  // namespace
