#include "../prova_bilancio.h"

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/text/value.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/letture_anno.h"
#include "prints/budget/ordcon.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/numeri.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace prova_bilancio {

namespace {

// A line of cells, each followed by "|": text left-aligned, or right-aligned when it begins with ">".
QString celleOrdini(std::initializer_list<std::pair<const char*, int>> valori) {
  QString r;
  for (const auto& [testo, larghezza] : valori) {
    QString t = QString::fromUtf8(testo);
    if (t.startsWith(QLatin1Char('>')))
      r += t.mid(1).rightJustified(larghezza, QLatin1Char(' '));
    else
      r += t.leftJustified(larghezza, QLatin1Char(' '));
    r += QLatin1Char('|');
  }
  return r;
}

// A body line of the preview: blank-filled to 131 characters and closed by the separator.
QString rigaPienaOrdini(const QString& r) {
  return r.leftJustified(131, QLatin1Char(' ')) + QLatin1Char('|');
}

// The number of the error a read throws; 0 for none.
long errore(const std::function<void()>& leggi) {
  try {
    leggi();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0L;
}

}  // namespace

class OrdiniBilancio : public ProvaBilancio {
 protected:
  // Commitment 1 (rows A/1 02 01 005 and P/2 01 02 000) has three payment orders: 10 pays both rows,
  // 11 and 12 the first; commitment 2 has none.
  void preparaMandati() {
    preparaImpegni();
    const QString a = anno();
    const QString pag = QStringLiteral(
        "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
        "fs_pag_annoc, fd_pag_Data, fs_pag_desc, fdc_pag_imp, fs_pag_mod, fs_pag_TpFin, fs_pag_orgd_id, "
        "fs_pag_nota, fs_pag_stato) VALUES ('0001', ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, '0')");
    const QString pcp = QStringLiteral(
        "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
        "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES ('0001', ?, ?, 1, ?, "
        "?, "
        "?, ?, ?, ?)");
    const QVariant nulla;
    esegui(pag, {a, 10, a, QDate(2024, 3, 10), "PRIMO", 300.0, "1", "ST", "0001", "NOTA UNO"});
    esegui(pcp, {a, 10, "A", 1, 2, 1, 5, 200.0});
    esegui(pcp, {a, 10, "P", 2, 1, 2, 0, 100.0});
    esegui(pag, {a, 11, a, QDate(2024, 3, 11), "SECONDO", 150.0, "2", nulla, nulla, nulla});
    esegui(pcp, {a, 11, "A", 1, 2, 1, 5, 150.0});
    esegui(pag, {a, 12, a, QDate(2024, 3, 12), "TERZO", 250.0, nulla, "RE", "0003", "NOTA TRE"});
    esegui(pcp, {a, 12, "A", 1, 2, 1, 5, 250.0});
  }

  // Assessment 1 has three collection orders (the second without a collection mode); 2 has none.
  void preparaReversali() {
    for (const char* t : {"tb_cnt_acc", "tb_cnt_varac", "tb_cnt_ris"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const QString a = anno();
    const QString acc = QStringLiteral(
        "INSERT INTO tb_cnt_acc (fs_acc_sc, fs_acc_anno, fi_acc_num, fi_acc_prgcnt, fs_acc_annoc, "
        "fd_acc_data, "
        "fs_acc_desc, fs_acc_debcre, fdc_acc_imp, fi_acc_aggr, fi_acc_voce, fi_acc_svoce, fs_acc_annull, "
        "fs_acc_riscont) VALUES ('0001', ?, ?, 1, ?, ?, ?, '000013', ?, 5, 2, 3, '0', '0')");
    esegui(acc, {a, 1, a, QDate(2024, 2, 1), "CONTRIBUTI", 900.0});
    esegui(acc, {a, 2, a, QDate(2024, 2, 2), "SENZA REVERSALI", 50.0});
    const QString ris = QStringLiteral(
        "INSERT INTO tb_cnt_ris (fs_ris_sc, fs_ris_anno, fi_ris_num, fi_ris_nacc, fi_ris_prgcnt, "
        "fs_ris_annoc, "
        "fd_ris_data, fs_ris_desc, fdc_ris_imp, fs_ris_mod, fs_ris_TpFin, fs_ris_stato) VALUES ('0001', ?, "
        "?, 1, "
        "1, ?, ?, ?, ?, ?, ?, '0')");
    const QVariant nulla;
    esegui(ris, {a, 20, a, QDate(2024, 3, 1), "RATA UNO", 400.0, "1", "SN"});
    esegui(ris, {a, 21, a, QDate(2024, 4, 1), "RATA DUE", 300.0, nulla, nulla});
    esegui(ris, {a, 22, a, QDate(2024, 5, 1), "RATA TRE", 200.0, "2", nulla});
  }

  // What the readers give each commitment: its account rows, the orders of each row with their rows,
  // and its residue variation, a line each.
  QStringList lettureDegliImpegni(QVBISTMA& f) {
    QStringList v;
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_imp ORDER BY fi_imp_num, fs_imp_annoc"));
    for (; !f.Gen.eof(); f.Gen.moveNext()) {
      const QString impegno = f.Gen.text(QStringLiteral("fi_imp_num"));
      int salta = 0;
      f.Leggi_Lista_Dettaglio_Impegni(salta);
      for (; salta == 0 && !f.Det.eof(); f.Det.moveNext()) {
        v << impegno + QStringLiteral(" riga ") + f.Det.text(QStringLiteral("fs_ipc_aggr_id")) +
                 f.Det.text(QStringLiteral("fi_ipc_svoce"));
        int nessuno = 0;
        f.Leggi_Mandati(nessuno);
        for (; nessuno == 0 && !f.Man.eof(); f.Man.moveNext()) {
          int senza = 0;
          f.Leggi_Lista_Dettagli_Mandati(senza);
          v << impegno + QStringLiteral(" mandato ") + f.Man.text(QStringLiteral("fi_pag_num")) +
                   (senza == 0 ? QStringLiteral(" ") + f.Dtm.text(QStringLiteral("fs_pcp_aggr_id")) +
                                     f.Dtm.text(QStringLiteral("fdc_pcp_imp"))
                               : QStringLiteral(" -"));
        }
      }
      v << impegno + QStringLiteral(" residuo ") + QString::number(f.Leggi_Variazione_A_Residui());
    }
    return v;
  }

  static void scegliOrdini(QVBISTMA& f, const QString& codici) {
    f.Arrays.Campi_In_Stampa[prints::budget::Area_Ordini] = codici;
  }

  static QStringList conParola(const QStringList& righe, const QStringList& parole) {
    QStringList trovate;
    for (const QString& r : righe)
      for (const QString& p : parole)
        if (r.contains(QLatin1Char('|') + p + QLatin1Char(' '))) trovate << p;
    return trovate;
  }
};

// Inside a run the account rows, orders, order rows and residue variations of each commitment come
// from reads of the year kept for the run: each commitment gets what its own reads give it, in the
// same order, also an order number that pays two commitments, an order row whose project letter is
// stored in small letters (the database compares it without regard to case) and a commitment
// without orders; a change made during the run is not seen by it.
TEST_F(OrdiniBilancio, InUnaCorsaOgniImpegnoHaLeRigheDelleSueLetture) {
  preparaMandati();
  const QString a = anno();
  esegui(QStringLiteral(
             "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
             "fs_pag_annoc, fdc_pag_imp, fs_pag_stato) VALUES ('0001', ?, 10, 2, 1, ?, 50, '0')"),
         {a, a});
  esegui(QStringLiteral(
             "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
             "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES ('0001', ?, "
             "10, 1, 'A', 1, 1, 2, 0, 50)"),
         {a});
  esegui(QStringLiteral("UPDATE tb_cnt_pcp SET fs_pcp_aggr_id = 'a' WHERE fi_pcp_num = 11"));
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(a);
  const auto letture = [&] { return lettureDegliImpegni(f); };
  const QStringList proprie = letture();
  EXPECT_TRUE(proprie.contains(QStringLiteral("1 mandato 11 a150")))
      << proprie.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(proprie.contains(QStringLiteral("2 mandato 10 A50")))
      << proprie.join(QLatin1Char('\n')).toStdString();
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(letture(), proprie);
    for (const char* t : {"tb_cnt_ipc", "tb_cnt_varimp", "tb_cnt_ord_pag", "tb_cnt_pcp"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    EXPECT_EQ(letture(), proprie);
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // After the run every read sees the change.
  const QStringList dopo = letture();
  EXPECT_TRUE(dopo.filter(QStringLiteral(" riga ")).isEmpty()) << dopo.join(QLatin1Char('\n')).toStdString();
}

// Each order under the account row it pays: the commitment's columns on its first line only, the
// second row of the commitment shows them blank (the same commitment), the commitment without
// orders shows its order columns blank; the totals add every order line.
TEST_F(OrdiniBilancio, IMandatiSottoLeRigheDiOgniImpegno) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7});
  scegliOrdini(f, QStringLiteral("00020715"));
  f.Ordina.setValue(0);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  const QStringList attese = {
      rigaPienaOrdini(celleOrdini({{">1", 5},
                                   {"01/03/2024", 10},
                                   {">1.000,00", 10},
                                   {">10", 5},
                                   {"PRIMO", 38},
                                   {">300,00", 10},
                                   {">200,00", 10}})),
      rigaPienaOrdini(celleOrdini(
          {{"", 5}, {"", 10}, {"", 10}, {">11", 5}, {"SECONDO", 38}, {">150,00", 10}, {">150,00", 10}})),
      rigaPienaOrdini(celleOrdini(
          {{"", 5}, {"", 10}, {"", 10}, {">12", 5}, {"TERZO", 38}, {">250,00", 10}, {">250,00", 10}})),
      rigaPienaOrdini(celleOrdini(
          {{"", 5}, {"", 10}, {"", 10}, {">10", 5}, {"PRIMO", 38}, {">300,00", 10}, {">100,00", 10}})),
      rigaPienaOrdini(celleOrdini(
          {{">2", 5}, {"02/04/2024", 10}, {">250,50", 10}, {"", 5}, {"", 38}, {"", 10}, {"", 10}})),
  };
  const qsizetype primo = righe.indexOf(attese[0]);
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.mid(primo, attese.size()), attese) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE GENERALE")),
            QStringList{rigaPienaOrdini(celleOrdini({{"", 5},
                                                     {"", 10},
                                                     {">1.250,50", 10},
                                                     {"", 5},
                                                     {"TOTALE GENERALE", 38},
                                                     {">1.000,00", 10},
                                                     {">700,00", 10}}))});
}

// The free filter on the orders, kind by kind: which of the orders of commitment 1 are printed. An
// order that the filter rejects does not hide the ones after it.
TEST_F(OrdiniBilancio, IlFiltroSuiMandati) {
  struct Caso {
    int tipo;
    const char* testo;
    QStringList attesi;
    bool descrizioneImpegno = false;
  };
  const QStringList tutti = {QStringLiteral("PRIMO"), QStringLiteral("SECONDO"), QStringLiteral("TERZO")};
  const std::vector<Caso> casi = {
      {0, "", tutti},
      {0, "second", {QStringLiteral("SECONDO")}},
      // The commitment's description is printed: the word is its business, and it has not the word.
      {0, "second", {}, true},
      {1, "42", tutti},
      {2, "01", {QStringLiteral("PRIMO")}},
      {2, "2", {QStringLiteral("SECONDO")}},
      {3, "nn", {QStringLiteral("SECONDO")}},
      {3, "st", {QStringLiteral("PRIMO")}},
      {4, "0001", {QStringLiteral("PRIMO"), QStringLiteral("SECONDO")}},
      {4, "1", {QStringLiteral("SECONDO")}},
      {5, "tre", {QStringLiteral("TERZO")}},
  };
  preparaMandati();
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.testo);
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(anno());
    if (c.descrizioneImpegno)
      scegliColonne(f, {0, 1, 2, 7});
    else
      scegliColonne(f, {0, 1, 7});
    scegliOrdini(f, QStringLiteral("00020715"));
    f.Ordina.setValue(0);
    f.Filtro_su.setListIndex(c.tipo);
    f.Filtro_Su_Descr.setText(QString::fromLatin1(c.testo));
    // Nothing printed at all: the window says so.
    if (c.attesi.isEmpty()) host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
    const std::size_t messaggi = host().messages().size();
    const QStringList righe = stampaVideo(f);
    EXPECT_EQ(host().messages().size(), messaggi + (c.attesi.isEmpty() ? 1 : 0))
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    // Only the first row of commitment 1 (account 02 01 005) holds all three orders.
    QStringList stampati;
    for (const QString& p : conParola(righe, tutti))
      if (!stampati.contains(p)) stampati << p;
    EXPECT_EQ(stampati, c.attesi) << righe.join(QLatin1Char('\n')).toStdString();
    host().closeForm(f);
  }
}

// A commitment without orders prints its line with blank order columns, unless the filter asks for
// an order's payment mode or financing.
TEST_F(OrdiniBilancio, UnImpegnoSenzaMandatiEIlFiltroDelModo) {
  preparaMandati();
  for (const auto& [tipo, atteso] : {std::pair{0, true}, std::pair{2, false}, std::pair{3, false}}) {
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {0, 1, 7});
    scegliOrdini(f, QStringLiteral("0002"));
    f.Ordina.setValue(0);
    f.Filtro_su.setListIndex(tipo);
    f.Filtro_Su_Descr.setText(QStringLiteral("X"));
    const QStringList righe = stampaVideo(f);
    EXPECT_EQ(!righe.filter(QStringLiteral("02/04/2024")).isEmpty(), atteso) << tipo;
    host().closeForm(f);
  }
}

// The account and bank columns: project letter and number, the account in three right-aligned
// parts, and the bank code with its Null parts as dashes.
TEST_F(OrdiniBilancio, LeColonneDiContoEBanca) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1});
  scegliOrdini(f, QStringLiteral("00121321"));
  f.Arrays.Lunghezze.Lunghezze_Area_2[21] = 27;
  f.Ordina.setValue(0);
  const QStringList righe = stampaVideo(f);
  EXPECT_TRUE(righe.contains(rigaPienaOrdini(celleOrdini({{">1", 5},
                                                          {"01/03/2024", 10},
                                                          {">10", 5},
                                                          {"A1", 3},
                                                          {" 2| 1|  5", 9},
                                                          {"IT-------------------------", 27}}))))
      << righe.join(QLatin1Char('\n')).toStdString();
}

// The order columns of the resolution, its date, the state, the country and check codes, the bank
// coordinates and the project come out of a run as stored, next to the columns every order line
// reads, with no error.
TEST_F(OrdiniBilancio, LeColonneDegliOrdiniCheNonOgniRigaLegge) {
  preparaMandati();
  esegui(QStringLiteral("UPDATE tb_cnt_ord_pag SET fs_pag_del = 'D12', fd_pag_del = ?, fs_pag_stato = '1', "
                        "fs_pag_prog_id = 'P07', fs_pag_paese = 'IT', fs_pag_cin1 = '60', fs_pag_cin2 = 'X', "
                        "fs_pag_abi = '3069', fs_pag_cab = '9606', fs_pag_nccb = '1000000123' WHERE "
                        "fi_pag_num = 10"),
         {QDate(2024, 2, 20)});
  const struct {
    int codice;
    int larghezza;
    const char* cella;
  } casi[] = {{4, 10, "D12"},
              {5, 10, "20/02/2024"},
              {10, 1, "1"},
              {11, 8, "IT-60-X"},
              {21, 27, "IT60X0306909606001000000123"},
              {23, 3, "P07"}};
  for (const auto& k : casi) {
    SCOPED_TRACE(k.codice);
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {0, 1});
    scegliOrdini(f, QStringLiteral("0000") + QString::number(k.codice).rightJustified(2, QLatin1Char('0')));
    f.Arrays.Lunghezze.Lunghezze_Area_2[std::size_t(k.codice)] = k.larghezza;
    f.Ordina.setValue(0);
    const QStringList righe = stampaVideo(f);
    EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    // Order 10, the only one with those values, on each of the two account rows it pays.
    const QString cella = QStringLiteral("|   10|") +
                          QString::fromUtf8(k.cella).leftJustified(k.larghezza, QLatin1Char(' ')) +
                          QLatin1Char('|');
    EXPECT_EQ(righe.filter(cella).size(), 2) << righe.join(QLatin1Char('\n')).toStdString();
    host().closeForm(f);
  }
}

// The sorted output: every order line under its account, with the order totals of each account.
TEST_F(OrdiniBilancio, OrdinataPerContoConIMandati) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7});
  scegliOrdini(f, QStringLiteral("000715"));
  ASSERT_EQ(f.Ordina.value(), 1);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  QStringList dati;
  for (const QString& r : righe)
    if (r.startsWith(QLatin1String("    ")) || r.startsWith(QLatin1String("     |"))) dati << r;
  const QStringList attese = {
      // 01 02 000: the second row of 1 (order 10 for 100), then 2 without orders.
      rigaPienaOrdini(celleOrdini(
          {{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">10", 5}, {">300,00", 10}, {">100,00", 10}})),
      rigaPienaOrdini(
          celleOrdini({{">2", 5}, {"02/04/2024", 10}, {">250,50", 10}, {"", 5}, {"", 10}, {"", 10}})),
      rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {">1.250,50", 10}, {"", 5}, {">300,00", 10}, {">100,00", 10}})),
      // 02 01 005: the first row of 1 and its three orders.
      rigaPienaOrdini(celleOrdini(
          {{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">10", 5}, {">300,00", 10}, {">200,00", 10}})),
      rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {"", 10}, {">11", 5}, {">150,00", 10}, {">150,00", 10}})),
      rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {"", 10}, {">12", 5}, {">250,00", 10}, {">250,00", 10}})),
      rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {">1.000,00", 10}, {"", 5}, {">700,00", 10}, {">600,00", 10}})),
      rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {">2.250,50", 10}, {"", 5}, {">1.000,00", 10}, {">700,00", 10}})),
  };
  EXPECT_EQ(dati, attese) << righe.join(QLatin1Char('\n')).toStdString();
}

// The sorted output of a commitment with hundreds of orders on its account, more lines than one
// block of the queued lines holds: every line as the output not sorted gives it, the account's
// total before the general one.
TEST_F(OrdiniBilancio, OrdinataConCentinaiaDiMandatiComeNonOrdinata) {
  preparaImpegni();
  for (const char* t : {"tb_cnt_imp", "tb_cnt_ipc"})
    esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) + QStringLiteral(" WHERE fi_") +
           QString::fromLatin1(t + 7) + QStringLiteral("_num <> 2"));
  const QString a = anno();
  const QString pag = QStringLiteral(
      "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
      "fs_pag_annoc, "
      "fd_pag_Data, fs_pag_desc, fdc_pag_imp, fs_pag_mod, fs_pag_stato) VALUES ('0001', ?, ?, 2, 1, ?, ?, ?, "
      "?, "
      "'1', '0')");
  const QString pcp = QStringLiteral(
      "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
      "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES ('0001', ?, ?, 1, 'A', "
      "1, 1, "
      "2, 0, ?)");
  constexpr int mandati = 300;
  for (int n = 100; n < 100 + mandati; ++n) {
    esegui(pag, {a, n, a, QDate(2024, 1 + n % 12, 1 + n % 28), QStringLiteral("MANDATO %1").arg(n), 1.0 + n});
    esegui(pcp, {a, n, 0.5 + n});
  }
  QStringList dati[2];
  for (const int ordina : {0, 1}) {
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(a);
    scegliColonne(f, {0, 1, 7});
    scegliOrdini(f, QStringLiteral("000715"));
    f.Ordina.setValue(ordina);
    const QStringList righe = stampaVideo(f);
    ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    for (const QString& r : righe)
      if (r.startsWith(QLatin1String("    ")) || r.startsWith(QLatin1String("     |"))) dati[ordina] << r;
  }
  ASSERT_EQ(dati[0].size(), mandati + 1);
  ASSERT_EQ(dati[1].size(), mandati + 2);
  EXPECT_EQ(dati[1].at(mandati), dati[0].at(mandati));
  dati[1].removeAt(mandati);
  EXPECT_EQ(dati[1], dati[0]);
}

// Mode "E": the collection orders of each assessment; the filter on the collection mode leaves out,
// without a message, an order that has none, and the orders after a rejected one are examined.
TEST_F(OrdiniBilancio, LeReversaliDegliAccertamenti) {
  preparaReversali();
  for (const auto& [filtro, attese] :
       {std::pair{QString(), QStringList{QStringLiteral("RATA UNO"), QStringLiteral("RATA DUE"),
                                         QStringLiteral("RATA TRE")}},
        std::pair{QStringLiteral("2"), QStringList{QStringLiteral("RATA TRE")}}}) {
    QVBISTMA& f = apri(QStringLiteral("E"));
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {0, 1, 7});
    scegliOrdini(f, QStringLiteral("000207"));
    f.Ordina.setValue(0);
    f.Filtro_su.setListIndex(2);
    f.Filtro_Su_Descr.setText(filtro);
    const QStringList righe = stampaVideo(f);
    EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    QStringList stampate;
    for (const QString& r : righe)
      for (const QString& p : attese + QStringList{QStringLiteral("RATA UNO"), QStringLiteral("RATA DUE")})
        if (r.contains(QLatin1Char('|') + p + QLatin1Char(' ')) && !stampate.contains(p)) stampate << p;
    EXPECT_EQ(stampate, attese) << righe.join(QLatin1Char('\n')).toStdString();
    if (filtro.isEmpty()) {
      EXPECT_TRUE(righe.contains(rigaPienaOrdini(celleOrdini(
          {{">1", 5}, {"01/02/2024", 10}, {">900,00", 10}, {">20", 5}, {"RATA UNO", 38}, {">400,00", 10}}))));
      EXPECT_TRUE(righe.contains(rigaPienaOrdini(
          celleOrdini({{"", 5}, {"", 10}, {"", 10}, {">21", 5}, {"RATA DUE", 38}, {">300,00", 10}}))));
      EXPECT_TRUE(righe.contains(rigaPienaOrdini(celleOrdini(
          {{"", 5}, {"", 10}, {">950,00", 10}, {"", 5}, {"TOTALE GENERALE", 38}, {">900,00", 10}}))));
    } else {
      // Assessment 2 has no order: nothing of it under a filter on the collection mode.
      EXPECT_TRUE(righe.filter(QStringLiteral("02/02/2024")).isEmpty());
      EXPECT_TRUE(righe.contains(rigaPienaOrdini(celleOrdini(
          {{">1", 5}, {"01/02/2024", 10}, {">900,00", 10}, {">22", 5}, {"RATA TRE", 38}, {">200,00", 10}}))));
    }
    host().closeForm(f);
  }
}

// The order column dialog: the ticking order, the flags of "&Ok", the same ticks when it opens again,
// and the indicator of the window.
TEST_F(OrdiniBilancio, IlDialogoDelleColonneDegliOrdini) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  scegliColonne(f, {0, 1});
  host().onModal<prints::budget::OrdCon>(QStringLiteral("OrdCon"), [](prints::budget::OrdCon& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Dati in stampa da Mandati di Pagamento"));
    for (const int n : {7, 0, 1}) ASSERT_TRUE(d.Stampa1(n).click());
    EXPECT_EQ(d.statusText(), QStringLiteral("01 - Selezioni Correnti:07-00-01-"));
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("070001"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[1], QStringLiteral("110000010000000000000000"));
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(0).foreColor(), std::optional<unsigned>(0x00FF00u));

  // Opened again: the same ticks; unticking all and closing the window leaves the print as it was.
  host().onModal<prints::budget::OrdCon>(QStringLiteral("OrdCon"), [&f](prints::budget::OrdCon& d) {
    for (int n = 0; n < 24; ++n) EXPECT_EQ(d.Stampa1(n).value(), n == 0 || n == 1 || n == 7 ? 1 : 0) << n;
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(f.Arrays.Campi_In_Stampa[1].isEmpty());
    d.unload();
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("070001"));
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(0).foreColor(), std::optional<unsigned>(0x00FF00u));

  // "&Annulla" then "&Ok": no order column.
  host().onModal<prints::budget::OrdCon>(QStringLiteral("OrdCon"), [](prints::budget::OrdCon& d) {
    ASSERT_TRUE(d.CmdExit.click());
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QString());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[1], QString(24, QLatin1Char('0')));
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("No"));
  EXPECT_EQ(f.Vis_Sel(0).foreColor(), std::optional<unsigned>(0xFF0000u));
}

// "Default" gives each mode its widths and has them written under the mode's key at "&Ok"; without a
// changed width "&Ok" writes nothing.
TEST_F(OrdiniBilancio, LeLarghezzeDegliOrdini) {
  struct Caso {
    const char* modo;
    const char* chiave;
    const char* larghezze;  // codes 14, 20, 21
    const char* didascalia;
  };
  const Caso casi[] = {{"U", "Mandati___", "303015", "Modalità Pagamento"},
                       {"E", "Reversali_", "101010", "Modalità Riscossione"}};
  for (const Caso& c : casi) {
    const QString file = fileIniCondiviso();
    const QString sezione = prints::budget::Sezione_Lunghezze_Bilancio();
    platform::ini::deleteKey(file, sezione, QString::fromLatin1(c.chiave));
    QVBISTMA& f = apri(QString::fromLatin1(c.modo));
    host().onModal<prints::budget::OrdCon>(QStringLiteral("OrdCon"),
                                           [](prints::budget::OrdCon& d) { ASSERT_TRUE(d.CmdOk.click()); });
    ASSERT_TRUE(f.Altri_Dati1.click());
    EXPECT_EQ(platform::ini::readString(file, sezione, QString::fromLatin1(c.chiave)), QString());
    host().onModal<prints::budget::OrdCon>(QStringLiteral("OrdCon"), [&c](prints::budget::OrdCon& d) {
      EXPECT_EQ(d.Stampa1(19).caption(), QString::fromUtf8(c.didascalia));
      d.Lc_A(14).setText(QStringLiteral("99"));
      ASSERT_TRUE(d.Lc_A_Ok.click());
      EXPECT_EQ(d.Lc_A(14).text() + d.Lc_A(20).text() + d.Lc_A(21).text(), QString::fromLatin1(c.larghezze));
      ASSERT_TRUE(d.CmdOk.click());
    });
    ASSERT_TRUE(f.Altri_Dati1.click());
    EXPECT_EQ(
        platform::ini::readString(file, sezione, QString::fromLatin1(c.chiave)),
        prints::budget::Lunghezze_Predefinite(prints::budget::Area_Ordini, QString::fromLatin1(c.modo)));
    EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[14], QString::fromLatin1(c.larghezze).left(2).toInt());
    host().closeForm(f);
  }
}

// What one run kept of the year's rows is its own: the next run of the same window reads them
// again and sees a change made between the two, and a run of another year gets that year's rows.
TEST_F(OrdiniBilancio, OgniCorsaRileggeLeRigheDellAnno) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  const auto righe = [&](const QString& anno) {
    f.Anno_Sel.setText(anno);
    const output::Memo_Letture::Corsa corsa(ambiente());
    QStringList v;
    f.Gen = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_cnt_imp ORDER BY fi_imp_num"));
    for (; !f.Gen.eof(); f.Gen.moveNext()) {
      int salta = 0;
      f.Leggi_Lista_Dettaglio_Impegni(salta);
      for (; salta == 0 && !f.Det.eof(); f.Det.moveNext()) {
        int nessuno = 0;
        f.Leggi_Mandati(nessuno);
        for (; nessuno == 0 && !f.Man.eof(); f.Man.moveNext())
          v << f.Gen.text(QStringLiteral("fi_imp_num")) + QStringLiteral(" mandato ") +
                   f.Man.text(QStringLiteral("fi_pag_num"));
      }
    }
    return v;
  };
  const QString a = anno();
  const QStringList prima = righe(a);
  EXPECT_TRUE(prima.contains(QStringLiteral("1 mandato 12"))) << prima.join(QLatin1Char('\n')).toStdString();
  esegui(QStringLiteral("DELETE FROM tb_cnt_ord_pag WHERE fi_pag_num = 12"));
  const QStringList dopo = righe(a);
  EXPECT_FALSE(dopo.isEmpty());
  EXPECT_FALSE(dopo.contains(QStringLiteral("1 mandato 12"))) << dopo.join(QLatin1Char('\n')).toStdString();
  // The commitments of the year are moved to the year after: the run of that year finds their
  // orders as before.
  const QString dopoAnno = QString::number(a.toInt() + 1);
  for (const char* t :
       {"tb_cnt_imp SET fs_imp_anno", "tb_cnt_ipc SET fs_ipc_anno", "tb_cnt_ord_pag SET fs_pag_anno"})
    esegui(QStringLiteral("UPDATE ") + QString::fromLatin1(t) + QStringLiteral(" = ?"), {dopoAnno});
  EXPECT_EQ(righe(dopoAnno), dopo);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// An amount of a line is written as the number cell of its two-decimal text writes it: grouped
// thousands when they fit, else without them, else stars; blank width gives nothing.
TEST_F(OrdiniBilancio, LImportoDiUnaRigaComeLaSuaCellaNumerica) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  for (const double importo : {0.0,         -0.0,         0.004,
                               -0.004,      0.005,        -0.005,
                               0.0049999,   0.015,        0.125,
                               -0.375,      0.625,        1234.875,
                               1.005,       2.675,        -2.675,
                               12.5,        -12.5,        999.995,
                               1234.5,      -1234.567,    0.1 + 0.2,
                               123456.785,  1000000.0,    123456789.12,
                               -98765432.1, 1e14 + 0.015, 999999999999999.9,
                               1e15,        -1e15,        1e300})
    for (const int larghezza : {-1, 0, 1, 4, 6, 8, 10, 12, 14, 20}) {
      const QString atteso = output::FormattaStringa(ambiente(), QString::number(importo, 'f', 2),
                                                     output::Tipi_FormattaStringa::Numero, larghezza);
      EXPECT_EQ(f.Cella_Importo(importo, larghezza), atteso) << importo << " in " << larghezza;
    }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// The rows of a commitment kept for the run are found by its key whatever the capitals of its
// school and years on the rows (the database compares them without regard to case), as its own
// reads find them: account rows, orders, their rows and residue variations spelled three ways.
TEST_F(OrdiniBilancio, InUnaCorsaLeRigheDiUnImpegnoConAltreMaiuscole) {
  preparaMandati();
  const QString a = anno();
  const QString r = QString::number(a.toInt() - 1);
  const QString ra = QStringLiteral("r") + r.mid(1);
  esegui(QStringLiteral(
             "INSERT INTO tb_cnt_imp (fs_imp_sc, fs_imp_anno, fi_imp_num, fi_imp_prgcnt, fs_imp_annoc, "
             "fdc_imp_imp, fs_imp_stato, fs_imp_impcont) VALUES ('Sc0a', ?, 5, 1, ?, 80, '0', '0')"),
         {a, QStringLiteral("R") + r.mid(1)});
  const QString ipc = QStringLiteral(
      "INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
      "fs_ipc_aggr_id, "
      "fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) VALUES (?, ?, 5, 1, ?, ?, 1, "
      "2, "
      "1, 5, 40)");
  esegui(ipc, {"sc0a", a, ra, "P"});
  esegui(ipc, {"SC0A", a, QStringLiteral("R") + r.mid(1), "A"});
  // Another school's commitment of the same number, which none of these rows belongs to.
  esegui(ipc, {"sc0b", a, ra, "A"});
  const QString pag = QStringLiteral(
      "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
      "fs_pag_annoc, fdc_pag_imp, fs_pag_stato) VALUES (?, ?, ?, 5, 1, ?, 20, '0')");
  esegui(pag, {"sC0A", a, 31, ra});
  esegui(pag, {"SC0a", a, 30, QStringLiteral("R") + r.mid(1)});
  esegui(
      QStringLiteral(
          "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
          "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES ('sc0A', ?, 30, 1, "
          "'p', 1, 2, 1, 5, 20)"),
      {a});
  esegui(QStringLiteral(
             "INSERT INTO tb_cnt_varimp (fs_varimp_sc, fs_varimp_anno, fi_varimp_num, fi_varimp_prgcnt, "
             "fs_varimp_annoc, fdc_varimp_imp) VALUES ('SC0A', ?, 5, 1, ?, -7)"),
         {a, ra});
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(a);
  const QStringList proprie = lettureDegliImpegni(f);
  const QStringList attese{"5 riga A5",        "5 mandato 30 -", "5 mandato 31 -", "5 riga P5",
                           "5 mandato 30 p20", "5 mandato 31 -", "5 residuo -7"};
  EXPECT_EQ(proprie.filter(QRegularExpression(QStringLiteral("^5 "))), attese)
      << proprie.join(QLatin1Char('\n')).toStdString();
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(lettureDegliImpegni(f), proprie);
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// A description made from the code tables during a run is given again to the next lines of that
// run only: the next run sees a change made between the two. What was not found is looked up again
// on each line, and says so each time.
TEST_F(OrdiniBilancio, LeDescrizioniDiUnaCorsaValgonoSoloPerLei) {
  const QString a = anno();
  esegui(QStringLiteral("DELETE FROM tb_cnt_prgatt WHERE fs_prgatt_sc = '0009'"));
  esegui(QStringLiteral("DELETE FROM tb_cnt_pcon WHERE fs_pcon_sc = '0009'"));
  esegui(QStringLiteral(
      "INSERT INTO tb_cnt_prgatt (fs_prgatt_sc, fs_prgatt_aggr_id, fi_prgatt_id, fs_prgatt_den, "
      "fs_prgatt_desc) VALUES ('0009', 'A', 1, 'PULIZIE', 'funzionamento')"));
  for (const int sotto : {0, 5})
    esegui(QStringLiteral("INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, "
                          "fi_pcon_voce, fi_pcon_svoce, fs_pcon_desc) VALUES (?, '0009', 'U', 2, 1, ?, ?)"),
           {a, sotto, sotto == 0 ? QStringLiteral("CONTO") : QStringLiteral("SOTTO")});
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(a);
  // Every school: the lookups take the school of the record.
  ASSERT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1));
  const auto descrizioni = [&] {
    QStringList v;
    for (int volta = 0; volta < 2; ++volta) {
      QString d;
      prints::budget::Leggi_Id_Progetto(f, QStringLiteral("A"), 1, 0, d, QStringLiteral("0009"));
      v << d;
      d.clear();
      prints::budget::Leggi_Id_Progetto(f, QStringLiteral("A"), 1, 1, d, QStringLiteral("0009"));
      v << d;
      QString lato;
      d.clear();
      prints::budget::Leggi_Id_Conto(f, 2, 1, 5, lato, d, QStringLiteral("0009"));
      v << d;
      d = QStringLiteral("prima");
      prints::budget::Leggi_Id_Conto(f, 2, 1, 7, lato, d, QStringLiteral("0009"));
      v << d;
    }
    return v;
  };
  const QStringList attese{"PULIZIE", "FUN", "CONTO-SOTTO", "CONTO"};
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(descrizioni(), attese + attese);
    esegui(QStringLiteral("UPDATE tb_cnt_prgatt SET fs_prgatt_den = 'CUSTODIA' WHERE fs_prgatt_sc = '0009'"));
    esegui(
        QStringLiteral("UPDATE tb_cnt_pcon SET fs_pcon_desc = 'NUOVO' WHERE fs_pcon_sc = '0009' AND "
                       "fi_pcon_svoce = 5"));
    EXPECT_EQ(descrizioni(), attese + attese);
    // A project the table does not have: its message on each line.
    for (int volta = 0; volta < 2; ++volta) host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Progetto"));
    QString d;
    prints::budget::Leggi_Id_Progetto(f, QStringLiteral("A"), 9, 0, d, QStringLiteral("0009"));
    prints::budget::Leggi_Id_Progetto(f, QStringLiteral("A"), 9, 0, d, QStringLiteral("0009"));
    EXPECT_EQ(host().messages().size(), 2U) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  }
  const QStringList nuove{"CUSTODIA", "FUN", "CONTO-NUOVO", "CONTO"};
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(descrizioni(), nuove + nuove);
  }
  EXPECT_EQ(descrizioni(), nuove + nuove);
  EXPECT_EQ(host().messages().size(), 2U) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// An amount is rounded to two decimals as the rounding of the shell rounds it, the amounts that have
// two decimals already and any other.
TEST_F(OrdiniBilancio, LArrotondamentoDegliImportiComeQuelloDellaShell) {
  for (const double importo : {0.0,
                               -0.0,
                               0.004,
                               -0.005,
                               0.005,
                               0.015,
                               0.125,
                               1.005,
                               2.675,
                               -2.675,
                               12.5,
                               -12.5,
                               999.995,
                               1234.56,
                               -1234.56,
                               0.1 + 0.2,
                               100.0 + 0.01,
                               1234.5678,
                               9999999999999.99,
                               -9999999999999.99,
                               1e13,
                               1e13 + 0.01,
                               12345678901234.56,
                               1e15,
                               1e300,
                               5e-324})
    EXPECT_EQ(QVBISTMA::Arrotonda_Importo(importo), shell::Arrotonda_Due_Decimali(importo)) << importo;
  EXPECT_FALSE(std::signbit(QVBISTMA::Arrotonda_Importo(-0.0)));
  EXPECT_THROW(QVBISTMA::Arrotonda_Importo(std::numeric_limits<double>::quiet_NaN()), platform::Errore);
  EXPECT_THROW(QVBISTMA::Arrotonda_Importo(std::numeric_limits<double>::infinity()), platform::Errore);
}

// The amounts written from their own digits meet those written from their text at 1e13, where the
// digits stop, with and without thousands.
TEST_F(OrdiniBilancio, LImportoDiUnaRigaAlLimiteDelleSueCifre) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  for (const double importo : {9999999999999.99, -9999999999999.99, 1e13, -1e13, 12345678901234.56, 999.99,
                               -1000.0, 100000.0, -0.01, 0.01, 123.0})
    for (const int larghezza : {4, 6, 7, 8, 17, 20, 21, 22}) {
      const QString atteso = output::FormattaStringa(ambiente(), QString::number(importo, 'f', 2),
                                                     output::Tipi_FormattaStringa::Numero, larghezza);
      EXPECT_EQ(f.Cella_Importo(importo, larghezza), atteso) << importo << " in " << larghezza;
    }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// A key part named straight into the key is the text the reads of the year name it by: a text part
// in capitals (small ASCII letters only), any other as its value's text, for strings, integers of
// either size and sign, and the kinds that go through their own conversion.
TEST_F(OrdiniBilancio, UnaParteDiChiaveComeIlSuoTesto) {
  const QList<QVariant> valori{QVariant(QStringLiteral("0001")),
                               QVariant(QStringLiteral("ab-Cd èé z")),
                               QVariant(QString()),
                               QVariant(0),
                               QVariant(-42),
                               QVariant(qlonglong(-9007199254740993LL)),
                               QVariant(std::numeric_limits<int>::min()),
                               QVariant(12.5),
                               QVariant(QDate(2024, 3, 1)),
                               QVariant(true),
                               QVariant(uint(7))};
  for (const QVariant& valore : valori)
    for (const bool testo : {true, false}) {
      QString nome = QStringLiteral("x");
      prints::budget::letture_anno::Aggiungi_Parte(nome, valore, testo);
      const QString atteso =
          testo ? platform::text::upperAscii(valore.toString()) : platform::text::valueToText(valore);
      EXPECT_EQ(nome, QStringLiteral("x") + atteso) << valore.toString().toStdString() << " " << testo;
    }
}

// Texts kept one after the other stay as they were given while more are kept, across blocks, a
// text longer than a block and an empty one among them; emptied, the texts kept next are kept the
// same.
TEST_F(OrdiniBilancio, ITestiTenutiRestanoComeDati) {
  for (int giro = 0; giro < 2; ++giro) {
    prints::budget::letture_anno::Testi_Tenuti tenuti;
    if (giro == 1) {
      tenuti.tieni(QStringLiteral("prima"));
      tenuti.svuota();
    }
    QStringList dati;
    std::vector<QStringView> viste;
    for (int n = 0; n < 400; ++n) {
      const qsizetype misura = n == 150 ? 40000 : n == 7 ? 0 : 60 + (n * 37) % 140;
      QString testo(misura, QChar(u'a' + n % 26));
      if (misura > 0) testo[0] = QChar(u'0' + n % 10);
      dati << testo;
      viste.push_back(tenuti.tieni(testo));
    }
    for (int n = 0; n < 400; ++n) EXPECT_EQ(viste[std::size_t(n)], dati.at(n)) << giro << " " << n;
  }
}

// An amount appended to a line is its cell after what the line holds, stars and a cell of no width
// included.
TEST_F(OrdiniBilancio, UnImportoAggiuntoAllaRigaELaSuaCella) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  for (const double importo : {1234.5, -0.001, 12345678901234.56, 0.0, -1000.0})
    for (const int larghezza : {0, 3, 8, 12, 20}) {
      QString riga = QStringLiteral("|a|");
      f.Aggiungi_Importo(riga, importo, larghezza);
      EXPECT_EQ(riga, QStringLiteral("|a|") + f.Cella_Importo(importo, larghezza))
          << importo << " " << larghezza;
    }
}

// The rows of the year that cannot be put in order here are read with their ORDER BY: a commitment
// still gets in a run what its own reads give it, with a project letter that is not plain ASCII, an
// order number or an account stored as a text, an order row's account as a text or as a number
// with a fraction.
TEST_F(OrdiniBilancio, InUnaCorsaLeRigheDaOrdinareNelDatabaseComeLeSueLetture) {
  const char* cambi[] = {
      "UPDATE tb_cnt_ipc SET fs_ipc_aggr_id = 'È' WHERE fs_ipc_aggr_id = 'P'",
      "UPDATE tb_cnt_ord_pag SET fi_pag_num = 'dodici' WHERE fi_pag_num = 12",
      "UPDATE tb_cnt_ipc SET fi_ipc_svoce = 'cinque' WHERE fi_ipc_svoce = 5",
      "UPDATE tb_cnt_pcp SET fi_pcp_svoce = 'zero' WHERE fi_pcp_svoce = 0",
      "UPDATE tb_cnt_pcp SET fi_pcp_svoce = 2.5 WHERE fi_pcp_svoce = 0",
  };
  for (const char* cambio : cambi) {
    SCOPED_TRACE(cambio);
    preparaMandati();
    esegui(QString::fromUtf8(cambio));
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(anno());
    const QStringList proprie = lettureDegliImpegni(f);
    EXPECT_FALSE(proprie.filter(QStringLiteral(" mandato ")).isEmpty())
        << proprie.join(QLatin1Char('\n')).toStdString();
    {
      const output::Memo_Letture::Corsa corsa(ambiente());
      EXPECT_EQ(lettureDegliImpegni(f), proprie);
    }
    EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    host().closeForm(f);
  }
}

// The rows of a record stored out of their order (account rows, orders and order rows written last
// to first, a project letter in small letters among capitals) come in a run in the order of the
// record's own reads, from the reads of the year kept for the run: the run does not see them deleted.
TEST_F(OrdiniBilancio, InUnaCorsaLeRigheScritteFuoriOrdineNellOrdineDelleSueLetture) {
  preparaMandati();
  const QString a = anno();
  for (const char* tabella : {"tb_cnt_ipc", "tb_cnt_ord_pag", "tb_cnt_pcp"}) {
    const QString t = QString::fromLatin1(tabella);
    esegui(QStringLiteral("CREATE TEMP TABLE copia AS SELECT * FROM ") + t +
           QStringLiteral(" ORDER BY rowid DESC"));
    esegui(QStringLiteral("DELETE FROM ") + t);
    esegui(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" SELECT * FROM copia"));
    esegui(QStringLiteral("DROP TABLE copia"));
  }
  esegui(QStringLiteral("INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, "
                        "fs_ipc_annoc, fs_ipc_aggr_id, "
                        "fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) VALUES "
                        "('0001', ?, 1, 1, ?, "
                        "'b', 1, 2, 1, 5, 10)"),
         {a, a});
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(a);
  const QStringList proprie = lettureDegliImpegni(f);
  ASSERT_EQ(proprie.mid(0, 3), (QStringList{QStringLiteral("1 riga A5"), QStringLiteral("1 mandato 10 A200"),
                                            QStringLiteral("1 mandato 11 A150")}))
      << proprie.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(proprie.contains(QStringLiteral("1 riga b5"))) << proprie.join(QLatin1Char('\n')).toStdString();
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(lettureDegliImpegni(f), proprie);
    for (const char* t : {"tb_cnt_ipc", "tb_cnt_ord_pag", "tb_cnt_pcp"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    EXPECT_EQ(lettureDegliImpegni(f), proprie);
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// A record's name made of its key parts at once is the one Aggiungi_Parte makes part by part, for
// plain parts and any other, and a Null part names none; an integer's digits as the standard
// conversion writes them.
TEST_F(OrdiniBilancio, IlNomeDellePartiDiUnaChiaveInUnaVolta) {
  using prints::budget::letture_anno::Aggiungi_Parte;
  using prints::budget::letture_anno::Nome_Parti;
  const QVariant nulla;
  const std::vector<std::vector<QVariant>> casi{
      {QStringLiteral("0001"), QStringLiteral("2024"), qlonglong(12), 1, QStringLiteral("2024")},
      {QStringLiteral("ab"), qlonglong(-9223372036854775807LL - 1), std::numeric_limits<int>::min()},
      {QStringLiteral("a\u00e8"), QStringLiteral("x\x1fy"), QString(), 12.5},
      {QStringLiteral("1"), QStringLiteral("2")},
      {QStringLiteral("a"), nulla, qlonglong(3)},
      {QVariant(QDate(2024, 3, 1)), QVariant(true), QVariant(uint(7))}};
  for (const auto& parti : casi)
    for (const bool testoPrima : {true, false}) {
      std::vector<const QVariant*> valori;
      bool testo[8];
      QString atteso;
      bool conNulla = false;
      for (std::size_t i = 0; i < parti.size(); ++i) {
        valori.push_back(&parti[i]);
        testo[i] = (i % 2 == 0) == testoPrima;
        conNulla = conNulla || parti[i].isNull();
        if (i > 0) atteso += QChar(0x1f);
        Aggiungi_Parte(atteso, parti[i], testo[i]);
      }
      const std::optional<QString> nome = Nome_Parti(valori.data(), testo, qsizetype(valori.size()));
      if (conNulla) {
        EXPECT_FALSE(nome.has_value());
        continue;
      }
      ASSERT_TRUE(nome.has_value());
      EXPECT_EQ(*nome, atteso) << atteso.toStdString();
    }
  for (const qlonglong n : {0LL, 7LL, -7LL, 1234567890123LL, std::numeric_limits<qlonglong>::min(),
                            std::numeric_limits<qlonglong>::max()}) {
    char16_t cifre[20];
    const char16_t* fine = prints::budget::letture_anno::Scrivi_Intero(cifre, n);
    EXPECT_EQ(QStringView(cifre, fine - cifre), QString::number(n));
  }
}

// The numbers of names: a name is found as given, another not; a name forgotten is not found and
// takes a new number when given again; many names past the room made for them are all found.
TEST_F(OrdiniBilancio, LIndiceDeiNomiTrovaOgniNomeDato) {
  prints::budget::letture_anno::Indice_Nomi indice;
  prints::budget::letture_anno::Testi_Tenuti testi;
  EXPECT_EQ(indice.trova(u"nessuno"), -1);
  indice.riserva(4);
  const auto nomeDi = [](int n) {
    return QStringLiteral("0001") + QChar(0x1f) + QStringLiteral("2024") + QChar(0x1f) + QString::number(n);
  };
  QStringView tenuto;
  QStringList nomi;
  for (int n = 0; n < 3000; ++n) {
    nomi << (n == 5 ? QString() : nomeDi(n));
    EXPECT_EQ(indice.trovaOAggiungi(nomi.last(), n, testi, tenuto), n);
    EXPECT_EQ(tenuto, nomi.last());
    EXPECT_NE(tenuto.data(), nomi.last().data());
  }
  for (int n = 0; n < 3000; ++n) EXPECT_EQ(indice.trova(nomi.at(n)), n) << n;
  EXPECT_EQ(indice.trovaOAggiungi(nomi.at(7), 9999, testi, tenuto), 7);
  EXPECT_EQ(indice.trova(nomeDi(3000)), -1);
  EXPECT_EQ(indice.trova(nomeDi(1)), 1);
  indice.dimentica(nomi.at(1));
  EXPECT_EQ(indice.trova(nomi.at(1)), -1);
  EXPECT_EQ(indice.trova(nomi.at(2)), 2);
  EXPECT_EQ(indice.trovaOAggiungi(nomi.at(1), 4000, testi, tenuto), 4000);
  EXPECT_EQ(indice.trova(nomi.at(1)), 4000);
  indice.clear();
  EXPECT_EQ(indice.trova(nomi.at(2)), -1);
}

// A field read by position once its name was found is the one read by name, also after the
// recordset is replaced by one of other fields, and a read fails as the read by name does: a field
// that is not there, no current row, a closed recordset.
TEST_F(OrdiniBilancio, UnCampoLettoPerPosizioneComeLettoPerNome) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  auto& c = ambiente().connessione();
  const char* letture[] = {
      "SELECT * FROM tb_cnt_ipc ORDER BY fi_ipc_num, fs_ipc_aggr_id",
      "SELECT fi_ipc_svoce, fdc_ipc_imp, fs_ipc_aggr_id FROM tb_cnt_ipc ORDER BY fi_ipc_num",
      "SELECT fs_ipc_aggr_id AS fi_ipc_svoce, fi_ipc_num FROM tb_cnt_ipc"};
  for (int giro = 0; giro < 2; ++giro)
    for (const char* sql : letture) {
      SCOPED_TRACE(sql);
      f.Det = c.query(QString::fromUtf8(sql));
      ASSERT_FALSE(f.Det.eof());
      for (; !f.Det.eof(); f.Det.moveNext())
        for (const QString& nome : {QStringLiteral("fi_ipc_svoce"), QStringLiteral("fs_ipc_aggr_id")}) {
          if (!f.Det.hasField(nome)) {
            EXPECT_EQ(errore([&] { f.Campo(f.Det, nome); }), platform::codici::ElementoNonTrovato);
            continue;
          }
          EXPECT_EQ(f.Campo(f.Det, nome), f.Det.value(nome));
          EXPECT_EQ(f.Testo_Campo(f.Det, nome), f.Det.text(nome));
        }
      EXPECT_EQ(errore([&] { f.Campo(f.Det, QStringLiteral("fi_ipc_svoce")); }),
                platform::codici::NessunRecordCorrente);
      f.Det.close();
      EXPECT_EQ(errore([&] { f.Campo(f.Det, QStringLiteral("fi_ipc_svoce")); }),
                platform::codici::OggettoNonAperto);
    }
}

// Each field a run reads by position on the run's four reads, as the read by its name gives it, its
// text, integer and text in place, also after a read is replaced by one of other fields and back; a
// read fails as the read by name does: a field that is not there, no current row, a closed recordset.
TEST_F(OrdiniBilancio, UnCampoDellaCorsaComeLettoPerNome) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  auto& c = ambiente().connessione();
  using C = QVBISTMA::Campo_Corsa;
  const std::array<platform::db::Recordset*, 4> lette{&f.Gen, &f.Det, &f.Man, &f.Dtm};
  const char* letture[] = {"SELECT * FROM tb_cnt_imp", "SELECT * FROM tb_cnt_ipc ORDER BY fi_ipc_num DESC",
                           "SELECT * FROM tb_cnt_ord_pag", "SELECT * FROM tb_cnt_pcp",
                           "SELECT fi_ipc_svoce AS fi_pcp_aggr, fs_ipc_aggr_id AS fs_imp_sc, fdc_ipc_imp AS "
                           "fs_pag_desc, fi_ipc_num AS fi_ipc_svoce FROM tb_cnt_ipc"};
  for (int giro = 0; giro < 2; ++giro)
    for (platform::db::Recordset* rs : lette)
      for (const char* sql : letture) {
        SCOPED_TRACE(sql);
        *rs = c.query(QString::fromUtf8(sql));
        ASSERT_FALSE(rs->eof());
        for (; !rs->eof(); rs->moveNext())
          for (std::size_t n = 0; n < QVBISTMA::Campi_Corsa; ++n) {
            const auto campo = C(n);
            const QString& nome = QVBISTMA::Nome_Campo(campo);
            if (!rs->hasField(nome)) {
              EXPECT_EQ(errore([&] { f.Campo(*rs, campo); }), platform::codici::ElementoNonTrovato);
              continue;
            }
            ASSERT_EQ(f.Campo(*rs, campo), rs->value(nome)) << nome.toStdString();
            EXPECT_EQ(f.Testo_Campo(*rs, campo), rs->text(nome));
            EXPECT_EQ(f.Intero_Campo(*rs, campo), rs->value(nome).toInt());
            std::array<char16_t, 24> cifre{};
            QString riserva;
            EXPECT_EQ(f.Vista_Campo(*rs, campo, cifre, riserva).toString(), rs->text(nome));
            // The same field named by its text, found in the same holder of the fields.
            EXPECT_EQ(f.Campo(*rs, nome), rs->value(nome));
          }
        EXPECT_EQ(errore([&] { f.Campo(*rs, C::fs_imp_sc); }), rs->hasField(QStringLiteral("fs_imp_sc"))
                                                                   ? platform::codici::NessunRecordCorrente
                                                                   : platform::codici::ElementoNonTrovato);
        rs->close();
        EXPECT_EQ(errore([&] { f.Campo(*rs, C::fi_pcp_aggr); }), platform::codici::OggettoNonAperto);
      }
  // Any other recordset is read by the field's name.
  platform::db::Recordset altro = c.query(QStringLiteral("SELECT * FROM tb_cnt_pcp"));
  ASSERT_FALSE(altro.eof());
  EXPECT_EQ(f.Campo(altro, C::fdc_pcp_imp), altro.value(QStringLiteral("fdc_pcp_imp")));
  EXPECT_EQ(errore([&] { f.Campo(altro, C::fs_imp_sc); }), platform::codici::ElementoNonTrovato);
}

// A name given over raw data, then another written over the same buffer: each is read as the
// field it names, not as the one first found at that address.
TEST_F(OrdiniBilancio, UnAltroNomeAlloStessoIndirizzoEUnAltroCampo) {
  preparaMandati();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Det = ambiente().connessione().query(
      QStringLiteral("SELECT fi_ipc_svoce, fs_ipc_annoc FROM tb_cnt_ipc ORDER BY fi_ipc_num"));
  ASSERT_FALSE(f.Det.eof());
  ASSERT_NE(f.Det.text(QStringLiteral("fi_ipc_svoce")), f.Det.text(QStringLiteral("fs_ipc_annoc")));
  QChar testo[12];
  const auto nomeSu = [&testo](const char* nome) {
    for (int i = 0; i < 12; ++i) testo[i] = QLatin1Char(nome[i]);
    return QString::fromRawData(testo, 12);
  };
  for (int giro = 0; giro < 2; ++giro)
    for (const char* nome : {"fi_ipc_svoce", "fs_ipc_annoc"}) {
      SCOPED_TRACE(nome);
      EXPECT_EQ(f.Testo_Campo(f.Det, nomeSu(nome)), f.Det.text(QString::fromLatin1(nome)));
    }
}

// Amounts of whole cents, as the rows hold them, are written and rounded as their two-decimal text
// writes and rounds them: a few hundred of a fixed seed of every size up to the last digits, either
// sign, with the sums and near neighbours that are not whole cents.
TEST_F(OrdiniBilancio, GliImportiInCentesimiComeIlLoroTesto) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  std::mt19937_64 caso(20261220);
  QList<double> importi{0.01,
                        -0.01,
                        0.05,
                        0.1,
                        0.99,
                        1.0,
                        10.07,
                        100.0 + 0.01,
                        0.1 + 0.2,
                        1234.56,
                        9999999999999.99,
                        -9999999999999.99,
                        999999999999.99,
                        123456789012.34};
  for (int i = 0; i < 300; ++i) {
    const long long cifre = 1 + std::uniform_int_distribution<int>(0, 14)(caso);
    long long limite = 1;
    for (long long k = 0; k < cifre; ++k) limite *= 10;
    const auto centesimi = std::uniform_int_distribution<long long>(1, limite - 1)(caso);
    const double importo = double(i % 2 == 0 ? centesimi : -centesimi) / 100;
    importi << importo << std::nextafter(importo, 0.0) << importo + 0.001;
  }
  for (const double importo : importi) {
    EXPECT_EQ(QVBISTMA::Arrotonda_Importo(importo), shell::Arrotonda_Due_Decimali(importo)) << importo;
    for (const int larghezza : {3, 8, 14, 20}) {
      const QString atteso = output::FormattaStringa(ambiente(), QString::number(importo, 'f', 2),
                                                     output::Tipi_FormattaStringa::Numero, larghezza);
      EXPECT_EQ(f.Cella_Importo(importo, larghezza), atteso) << importo << " in " << larghezza;
    }
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

// A field's text seen in place is its text: strings, integers of either size and sign, Null, and the
// kinds that go through their own conversion (an amount, a date, a number of a text column).
TEST_F(OrdiniBilancio, UnCampoVistoSulPostoComeIlSuoTesto) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  auto& c = ambiente().connessione();
  f.Det =
      c.query(QStringLiteral("SELECT 'Ab c ' AS fs_ipc_aggr_id, 42 AS fi_ipc_aggr, -9007199254740993 AS "
                             "fi_ipc_voce, NULL AS fi_ipc_svoce, "
                             "12.5 AS fdc_ipc_imp, '' AS fs_ipc_note, -2147483648 AS fi_ipc_prgatt_id"));
  ASSERT_FALSE(f.Det.eof());
  for (const QString& nome :
       {QStringLiteral("fs_ipc_aggr_id"), QStringLiteral("fi_ipc_aggr"), QStringLiteral("fi_ipc_voce"),
        QStringLiteral("fi_ipc_svoce"), QStringLiteral("fdc_ipc_imp"), QStringLiteral("fs_ipc_note"),
        QStringLiteral("fi_ipc_prgatt_id")}) {
    std::array<char16_t, 24> cifre{};
    QString riserva;
    EXPECT_EQ(f.Vista_Campo(f.Det, nome, cifre, riserva).toString(), f.Testo_Campo(f.Det, nome))
        << nome.toStdString();
  }
  std::array<char16_t, 24> cifre{};
  QString riserva;
  EXPECT_THROW(f.Vista_Campo(f.Det, QStringLiteral("fs_ipc_nessuno"), cifre, riserva), platform::Errore);
}

// A field's integer is the one QVariant::toInt gives: of either size, past the int range, Null, a
// text of digits and one of none, a number with decimals.
TEST_F(OrdiniBilancio, LInteroDiUnCampoComeLoDaLaSuaConversione) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Det = ambiente().connessione().query(QStringLiteral(
      "SELECT 42 AS a, -2147483648 AS b, 2147483648 AS c, -9007199254740993 AS d, NULL AS e, '17' AS g, "
      "'x1' AS h, 2.5 AS i, -3.75 AS j"));
  ASSERT_FALSE(f.Det.eof());
  for (const char* nome : {"a", "b", "c", "d", "e", "g", "h", "i", "j"})
    EXPECT_EQ(f.Intero_Campo(f.Det, QString::fromLatin1(nome)),
              f.Det.value(QString::fromLatin1(nome)).toInt())
        << nome;
  EXPECT_THROW(f.Intero_Campo(f.Det, QStringLiteral("z")), platform::Errore);
}

// Many commitments in one run, the account rows of each far apart in the table (the second row of
// every commitment written after the first row of all of them), a school code in small letters on
// some: every commitment gets in the run what its own reads give it, its rows and orders in their
// order, and one with no rows of the year has none.
TEST_F(OrdiniBilancio, InUnaCorsaMoltiImpegniConLeRigheSparse) {
  preparaImpegni();
  const QString a = anno();
  auto& c = ambiente().connessione();
  c.beginTrans();
  constexpr int impegni = 900;
  for (int n = 100; n < 100 + impegni; ++n) {
    const QString scuola = n % 7 == 0 ? QStringLiteral("000a") : QStringLiteral("0001");
    esegui(QStringLiteral(
               "INSERT INTO tb_cnt_imp (fs_imp_sc, fs_imp_anno, fi_imp_num, fi_imp_prgcnt, fs_imp_annoc, "
               "fd_imp_data, fs_imp_desc, fs_imp_debcre, fdc_imp_imp, fs_imp_stato, fs_imp_impcont) VALUES "
               "(?, ?, ?, 1, ?, ?, ?, '000042', ?, '0', '0')"),
           {scuola, a, n, a, QDate(2024, 1 + n % 12, 1 + n % 28), QStringLiteral("IMPEGNO %1").arg(n),
            10.0 * n});
    if (n % 11 == 0) continue;
    esegui(
        QStringLiteral(
            "INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
            "fs_ipc_aggr_id, fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) VALUES "
            "(?, ?, ?, 1, ?, 'P', 2, 1, 2, ?, ?)"),
        {scuola, a, n, a, n % 5, 4.0 * n});
    esegui(QStringLiteral(
               "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
               "fs_pag_annoc, fdc_pag_imp, fs_pag_stato) VALUES (?, ?, ?, ?, 1, ?, ?, '0')"),
           {scuola, a, 5000 - n, n, a, 2.0 * n});
    esegui(QStringLiteral(
               "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
               "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES (?, ?, ?, 1, "
               "'P', 2, "
               "1, 2, ?, ?)"),
           {scuola, a, 5000 - n, n % 5, 2.0 * n});
  }
  for (int n = 100; n < 100 + impegni; n += 3)
    esegui(
        QStringLiteral(
            "INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
            "fs_ipc_aggr_id, fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) VALUES "
            "(?, ?, ?, 1, ?, 'A', 1, 2, 1, 5, ?)"),
        {n % 7 == 0 ? QStringLiteral("000A") : QStringLiteral("0001"), a, n, a, 6.0 * n});
  c.commitTrans();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(a);
  const QStringList proprie = lettureDegliImpegni(f);
  ASSERT_GT(proprie.filter(QStringLiteral(" mandato ")).size(), impegni / 2);
  EXPECT_TRUE(proprie.contains(QStringLiteral("106 riga A5")))
      << proprie.mid(0, 40).join(QLatin1Char('\n')).toStdString();
  {
    const output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(lettureDegliImpegni(f), proprie);
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

}  // namespace prova_bilancio
