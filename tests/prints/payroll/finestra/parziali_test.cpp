#include "../prova_stipendi.h"

#include "output/memo_letture.h"
#include "payroll/sezioni_stipendi.h"
#include "prints/payroll/dialoghi_stipendi.h"
#include "prints/payroll/sezioni_qvststst.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace prova_stipendi {

using payroll::Chiave_Riepilogo;
using payroll::Riga_Dettaglio;

// The row filter of salary items and settlements under the pay summary of March 2024, school
// PGIC81200X, structure 1.
TEST(FiltroDettagli, CasiDelFiltro) {
  const QVariant nullo;
  const Chiave_Riepilogo r{QStringLiteral("2024"), QStringLiteral("03"), QStringLiteral("PGIC81200X"),
                           QStringLiteral("1")};
  struct Caso {
    const char* cosa;
    Riga_Dettaglio riga;
    bool esclusa;
  };
  const auto riga = [](QVariant anno, QVariant mese, QVariant scuola, QVariant struttura, QVariant importo,
                       QVariant riduzione) {
    return Riga_Dettaglio{anno, mese, scuola, struttura, importo, riduzione};
  };
  const QVariant a = QStringLiteral("2024"), m = QStringLiteral("03"), s = QStringLiteral("PGIC81200X"),
                 t = QStringLiteral("1");
  const Caso casi[] = {
      {"la stessa liquidazione", riga(a, m, s, t, 100.0, 0.0), false},
      {"importo e riduzione a zero", riga(a, m, s, t, 0.0, 0.0), true},
      {"solo la riduzione", riga(a, m, s, t, 0.0, 12.5), false},
      {"importo nullo e riduzione zero", riga(a, m, s, t, nullo, 0.0), false},
      {"altro mese", riga(a, QStringLiteral("04"), s, t, 100.0, 0.0), true},
      {"altro anno", riga(QStringLiteral("2023"), m, s, t, 100.0, 0.0), true},
      {"altra scuola", riga(a, m, QStringLiteral("PGEE00100A"), t, 100.0, 0.0), true},
      {"altra struttura", riga(a, m, s, QStringLiteral("5"), 100.0, 0.0), true},
      {"anno e mese nulli", riga(nullo, nullo, s, t, 100.0, 0.0), false},
      {"scuola e struttura nulle", riga(a, m, nullo, nullo, 100.0, 0.0), false},
  };
  for (const Caso& c : casi) EXPECT_EQ(payroll::Riga_Esclusa(c.riga, r), c.esclusa) << c.cosa;
}

// An employee's rows filed by the summary they belong to, in their order whatever the order of the
// summaries among them: a summary takes its own rows and those with a Null part it does not exclude,
// never those of another summary or without amounts.
TEST(FiltroDettagli, LeRigheDiOgniRiepilogoNelLoroOrdine) {
  const QVariant nullo;
  const QVariant a = QStringLiteral("2024"), s = QStringLiteral("PGIC81200X"), t = QStringLiteral("1");
  const QVariant marzo = QStringLiteral("03"), aprile = QStringLiteral("04");
  payroll::Dettagli_Dipendente d;
  for (const auto& [mese, importo] : std::initializer_list<std::pair<QVariant, QVariant>>{{marzo, 10.0},
                                                                                          {marzo, 20.0},
                                                                                          {aprile, 30.0},
                                                                                          {marzo, 40.0},
                                                                                          {nullo, 50.0},
                                                                                          {aprile, 0.0},
                                                                                          {aprile, 60.0},
                                                                                          {marzo, 70.0}})
    d.filtri.push_back(payroll::Filtro_Dei_Valori(a, mese, s, t, importo, 0.0));
  payroll::Indicizza_Dettagli(d);
  EXPECT_EQ(d.perChiave.size(), 2u);
  EXPECT_EQ(d.altre, (std::vector<int>{4}));
  struct Caso {
    QString mese;
    QList<int> righe;
  };
  for (const Caso& c : {Caso{QStringLiteral("03"), {0, 1, 3, 4, 7}}, Caso{QStringLiteral("04"), {2, 4, 6}},
                        Caso{QStringLiteral("05"), {4}}}) {
    std::vector<bool> filtrate;
    const QList<int> righe = payroll::Dettagli_Del_Riepilogo(
        d,
        Chiave_Riepilogo{QStringLiteral("2024"), c.mese, QStringLiteral("PGIC81200X"), QStringLiteral("1")},
        filtrate);
    EXPECT_EQ(righe, c.righe) << c.mese.toStdString();
    EXPECT_EQ(filtrate, std::vector<bool>(std::size_t(c.righe.size()), true)) << c.mese.toStdString();
  }
}

// Rows as the year's read gives them, item by item through the months, filed from their key parts
// in place: every summary takes its own rows whatever order the summaries ask in, again and again.
TEST(FiltroDettagli, OgniRiepilogoLeSueRigheInQualunqueOrdine) {
  const QString a = QStringLiteral("2024"), s = QStringLiteral("PGIC81200X"), t = QStringLiteral("1");
  const std::array<QString, 3> mesi{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
  payroll::Dettagli_Dipendente d;
  {
    payroll::Schedario_Dettagli schedario(d);
    int riga = 0;
    for (int voce = 0; voce < 3; ++voce) {
      for (const QString& mese : mesi) schedario.conChiave(riga++, {&a, &mese, &s, &t});
      // A row of no month after each item's rows; one of another school after the second.
      schedario.conFiltro(riga++, payroll::Filtro_Dei_Valori(a, QVariant(), s, t, 10.0, 0.0));
      if (voce == 1) schedario.conChiave(riga++, {&a, &mesi[0], &a, &t});
    }
  }
  EXPECT_EQ(d.perChiave.size(), 4u);
  EXPECT_EQ(d.altre, (std::vector<int>{3, 7, 12}));
  const std::map<QString, QList<int>> attese{{QStringLiteral("01"), {0, 3, 4, 7, 9, 12}},
                                             {QStringLiteral("02"), {1, 3, 5, 7, 10, 12}},
                                             {QStringLiteral("03"), {2, 3, 6, 7, 11, 12}},
                                             {QStringLiteral("04"), {3, 7, 12}}};
  for (const char* ordine : {"01020304", "04030201", "0202030101", "0301040201"}) {
    const QString chiesti = QString::fromLatin1(ordine);
    for (qsizetype k = 0; k < chiesti.size(); k += 2) {
      const QString mese = chiesti.mid(k, 2);
      std::vector<bool> filtrate;
      EXPECT_EQ(payroll::Dettagli_Del_Riepilogo(d, payroll::Chiave_Riepilogo{a, mese, s, t}, filtrate),
                attese.at(mese))
          << ordine << " " << mese.toStdString();
      EXPECT_EQ(filtrate, std::vector<bool>(std::size_t(attese.at(mese).size()), true)) << ordine;
    }
  }
}

class ParzialiStipendi : public ProvaStipendi {
 protected:
  // The window on the first pay summary of 2024 of employee `dip`, the section's codes in place.
  QVSTSTST& preparaRiepilogo(const QString& codici) {
    QVSTSTST& f = apri();
    f.Anno_Sel.setText(QStringLiteral("2024"));
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND fs_rst_mese = '03' "
                       "ORDER BY fs_rst_dip_id, fs_rst_istl_id, fs_rst_strl_id"));
    EXPECT_FALSE(f.Gen.eof());
    f.Arrays.Campi_In_Stampa[3] = codici;
    f.PrRiga = 1;
    f.Intestazione[8] = QString(30, QLatin1Char(' ')) + QStringLiteral("|");
    return f;
  }
  QVariantList chiave(const QVSTSTST& f) {
    return {f.Gen.value(QStringLiteral("fs_rst_dip_id")), f.Gen.value(QStringLiteral("fs_rst_istl_id")),
            f.Gen.value(QStringLiteral("fs_rst_strl_id"))};
  }
  // What the salary-item section prints for every summary of `f.Gen`, inside a run of the print or
  // each summary reading its own rows: the lines, the totals and the messages told.
  struct Stampa {
    QStringList righe;
    std::array<double, 26> totali{};
    std::vector<std::pair<int, double>> voci;
    int messaggi = 0;
  };
  Stampa stampaRiepiloghi(QVSTSTST& f, bool nellaCorsa) {
    Stampa s;
    host().answerAnyMessage([&s](const support::ScriptedHost::Message&) {
      ++s.messaggi;
      return mb::Ok;
    });
    f.Totali_Parziali.fill(0.0);
    f.Totali_Voci.clear();
    f.Dettagli_Corsa = {};
    EXPECT_TRUE(f.Tipo_Reg(0).click());
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (nellaCorsa) corsa.emplace(ambiente());
    for (f.Gen.moveFirst(); !f.Gen.eof(); f.Gen.moveNext()) {
      payroll::Contesto_Sezioni cs = prints::payroll::Contesto_Stipendi(f);
      cs.Stampa_Ordina = [&s](int numero, QString& riga) { s.righe << QString::number(numero) + riga; };
      if (!nellaCorsa) cs.Dettagli_Corsa = nullptr;
      f.PrRiga = 1;
      QString riga = QStringLiteral("G|");
      payroll::RigaDiStampa_da_Parziali(cs, riga);
      s.righe << QStringLiteral("fine ") + riga + QString::number(f.PrRiga);
    }
    corsa.reset();
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    s.totali = f.Totali_Parziali;
    for (const auto& t : f.Totali_Voci) s.voci.emplace_back(t.codice, t.importo + t.riduzione);
    return s;
  }
  // The summaries of the columns `codici` on a host whose salary-item table lacks the expiry date,
  // printed outside a run and inside one (see stampaInEFuoriDallaCorsa); `f` and `dipendente` are
  // the window and the employee printed.
  Stampa stampaSenzaScadenza(const char* codici, QVSTSTST*& f, QVariant& dipendente) {
    f = &preparaRiepilogo(QString::fromLatin1(codici));
    dipendente = chiave(*f).at(0);
    esegui(QStringLiteral("ALTER TABLE tb_sti_rsp_voci DROP COLUMN fs_rpvo_scad"));
    return stampaInEFuoriDallaCorsa(*f, dipendente);
  }
  // The summaries of 2024 of `dipendente`, printed outside a run and inside one: the same lines,
  // totals, items and messages. The print outside the run is given back.
  Stampa stampaInEFuoriDallaCorsa(QVSTSTST& f, const QVariant& dipendente) {
    f.Gen = ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND fs_rst_dip_id = ? ORDER BY "
            "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id"),
        {dipendente});
    EXPECT_FALSE(f.Gen.eof());
    const Stampa propria = stampaRiepiloghi(f, false);
    const Stampa corsa = stampaRiepiloghi(f, true);
    EXPECT_EQ(corsa.righe, propria.righe);
    EXPECT_EQ(corsa.totali, propria.totali);
    EXPECT_EQ(corsa.voci, propria.voci);
    EXPECT_EQ(corsa.messaggi, propria.messaggi);
    return propria;
  }
};

// Salary items: the rows of the summary's month, school and structure, by item code, and a row of
// an older archive without year and month; the later rows show blanks under the columns handed in.
TEST_F(ParzialiStipendi, RigheDelleVociETotali) {
  QVSTSTST& f = preparaRiepilogo(QStringLiteral("00010302"));
  const QVariantList k = chiave(f);
  esegui(QStringLiteral("DELETE FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ?"), {k.at(0)});
  const auto voce = [&](int id, QVariant anno, QVariant mese, QVariant scuola, const char* codice,
                        QVariant importo, double giorni, double riduzione) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_voci VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {900000 + id, k.at(0), anno, mese, scuola, k.at(2), QString::fromLatin1(codice), importo, giorni,
            riduzione, QVariant()});
  };
  const QVariant nullo;
  voce(1, QStringLiteral("2024"), QStringLiteral("03"), k.at(1), "0003", 300.0, 30, 0);
  voce(2, QStringLiteral("2024"), QStringLiteral("03"), k.at(1), "0001", 1500.0, 30, 12.5);
  voce(3, QStringLiteral("2024"), QStringLiteral("04"), k.at(1), "0001", 1600.0, 30, 0);
  voce(4, QStringLiteral("2024"), QStringLiteral("03"), QStringLiteral("ALTRA"), "0001", 99.0, 30, 0);
  voce(5, QStringLiteral("2024"), QStringLiteral("03"), k.at(1), "0005", 0.0, 4, 0);
  voce(6, nullo, nullo, k.at(1), "0002", 40.0, 30, 0);
  QString riga = QStringLiteral("GENERALE");
  // Lines counted, none written: no device is open.
  f.Solo_Totali.setValue(1);
  f.Cr = 1000;
  prints::payroll::RigaDiStampa_da_Parziali(f, riga);
  EXPECT_EQ(f.PrRiga, 1);
  ASSERT_EQ(f.Totali_Voci.size(), 3u);
  EXPECT_EQ(f.Totali_Voci.at(0).codice, 1);
  EXPECT_DOUBLE_EQ(f.Totali_Voci.at(0).importo, 1500.0);
  EXPECT_DOUBLE_EQ(f.Totali_Voci.at(0).riduzione, 12.5);
  EXPECT_EQ(f.Totali_Voci.at(1).codice, 2);
  EXPECT_EQ(f.Totali_Voci.at(2).codice, 3);
  EXPECT_DOUBLE_EQ(f.Totali_Parziali[1], 1840.0);
  EXPECT_DOUBLE_EQ(f.Totali_Parziali[3], 12.5);
  // The last line (filled to the page width): blanks under the eight characters handed in.
  EXPECT_TRUE(riga.startsWith(QStringLiteral("        INDENNITA' INTEGRATI|    300,00|      0,00| 30,00| ")))
      << riga.toStdString();
  EXPECT_TRUE(host().messages().empty());
}

// A summary whose rows are all left out prints nothing and gives its number back.
TEST_F(ParzialiStipendi, NessunaRigaRestituisceIlNumero) {
  QVSTSTST& f = preparaRiepilogo(QStringLiteral("070810"));
  esegui(QStringLiteral("DELETE FROM tb_sti_rsp_mas WHERE fs_rsp_dip_id = ?"), {chiave(f).at(0)});
  QString riga = QStringLiteral("GENERALE|");
  f.Solo_Totali.setValue(1);
  f.Cr = 1000;
  prints::payroll::RigaDiStampa_da_Parziali(f, riga);
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(riga.isEmpty());
}

// Inside a run the salary-item lines of each summary come from the year's read, filed by the
// summary's parts, and their cells from the run's memory: lines, totals and messages as each
// summary's own read gives them. Rows of every kind: the summary's own, another month, school or
// structure, a Null part, no amount, an item not in the catalogue (its message on every line), the
// same amounts on many lines, an amount too large for the memory.
TEST_F(ParzialiStipendi, NellaCorsaLeRigheComeNellaLetturaDelRiepilogo) {
  QVSTSTST& f = preparaRiepilogo(QStringLiteral("00010302"));
  const QVariantList k = chiave(f);
  esegui(QStringLiteral("DELETE FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ?"), {k.at(0)});
  int id = 0;
  const auto voce = [&](QVariant anno, QVariant mese, QVariant scuola, QVariant struttura, const char* codice,
                        QVariant importo, QVariant giorni, QVariant riduzione) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_voci VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {910000 + ++id, k.at(0), anno, mese, scuola, struttura, QString::fromLatin1(codice), importo,
            giorni, riduzione, QVariant()});
  };
  const QVariant nullo;
  const QVariant anno = QStringLiteral("2024");
  for (const char* mese : {"01", "02", "03", "04"}) {
    const QVariant m = QString::fromLatin1(mese);
    voce(anno, m, k.at(1), k.at(2), "0001", 1500.0, 30, 12.5);
    voce(anno, m, k.at(1), k.at(2), "0003", 300.0, 30, 0.0);
    voce(anno, m, k.at(1), k.at(2), "0999", 300.0, 30, 0.0);
    voce(anno, m, k.at(1), k.at(2), "0002", 0.0, 30, 0.0);
    voce(anno, m, QStringLiteral("ALTRA"), k.at(2), "0001", 99.0, 30, 0.0);
    voce(anno, m, k.at(1), QStringLiteral("77"), "0001", 98.0, 30, 0.0);
  }
  voce(anno, nullo, k.at(1), k.at(2), "0002", 40.0, 30, 0.0);
  voce(nullo, nullo, k.at(1), k.at(2), "0003", 41.0, nullo, nullo);
  voce(anno, QStringLiteral("03"), nullo, k.at(2), "0001", 1e16, 30, 0.0);
  voce(anno, QStringLiteral("02"), k.at(1), nullo, "0001", -0.0, 30, 7.25);
  const Stampa propria = stampaInEFuoriDallaCorsa(f, k.at(0));
  // The item not in the catalogue is told on each of its lines; the large amount prints as always.
  EXPECT_GE(propria.messaggi, 4);
  EXPECT_FALSE(propria.righe.filter(QStringLiteral("1.500,00")).isEmpty());
  EXPECT_GE(propria.righe.size(), 12);
}

// A host whose salary-item table lacks a column that the year's read names (here the expiry date):
// inside a run the summaries read their own rows, and lines, totals and messages (the missing
// column told on every line that prints it) are those outside a run.
TEST_F(ParzialiStipendi, NellaCorsaSenzaUnaColonnaComeNellaLetturaDelRiepilogo) {
  QVSTSTST* f = nullptr;
  QVariant dipendente;
  const Stampa propria = stampaSenzaScadenza("0001030204", f, dipendente);
  EXPECT_GE(propria.righe.size(), 2);
  EXPECT_GT(propria.messaggi, 0);
}

// The year's read of the salary items names only the columns the section prints: every choice of
// columns gives inside a run the lines, totals and messages of each summary's own read, and a host
// without the expiry column is read once for the run when the expiry is not printed.
TEST_F(ParzialiStipendi, NellaCorsaLeColonneScelteComeNellaLetturaDelRiepilogo) {
  for (const char* codici : {"00010302", "0004", "000102", "0003", "01020304", "02"}) {
    SCOPED_TRACE(codici);
    QVSTSTST& f = preparaRiepilogo(QString::fromLatin1(codici));
    const QVariant dipendente = chiave(f).at(0);
    esegui(QStringLiteral("UPDATE tb_sti_rsp_voci SET fs_rpvo_scad = '31/12/2024' WHERE fs_rpvo_dip_id = ?"),
           {dipendente});
    const Stampa propria = stampaInEFuoriDallaCorsa(f, dipendente);
    EXPECT_GE(propria.righe.size(), 2);
    EXPECT_EQ(propria.messaggi, 0);
    if (QString::fromLatin1(codici).contains(QStringLiteral("04"))) {
      EXPECT_FALSE(propria.righe.filter(QStringLiteral("31/12/2024")).isEmpty());
    }
  }
  QVSTSTST* f = nullptr;
  QVariant dipendente;
  const Stampa propria = stampaSenzaScadenza("00010302", f, dipendente);
  EXPECT_GE(propria.righe.size(), 2);
  EXPECT_EQ(propria.messaggi, 0);
  // The run's read answered: the employee's rows are those it kept.
  EXPECT_EQ(f->Dettagli_Corsa[0].dipendente, dipendente.toString());
}

// ---- The detail pickers --------------------------------------------------------------------------

class DettagliDialoghi : public ProvaStipendi {};

TEST_F(DettagliDialoghi, VociRetrNonMescolaIDueGruppi) {
  QVSTSTST& f = apri();
  host().onModal<prints::payroll::Dialogo_VociRetr>(
      QStringLiteral("VociRetr"), [this, &f](prints::payroll::Dialogo_VociRetr& d) {
        EXPECT_EQ(d.caption(), QStringLiteral("Liquidazioni e Voci Retributive"));
        ASSERT_TRUE(d.Voci_Ret(0).tick());
        ASSERT_TRUE(d.Voci_Ret(10).tick());
        host().answerMessage(
            mb::Ok,
            QStringLiteral(
                "Non sono ammesse selezioni contemporaneamente da <Voci Retributive> e da <Liquidazioni>"));
        ASSERT_TRUE(d.CmdOk.click());
        EXPECT_TRUE(d.isLoaded());
        EXPECT_EQ(d.focused(), &d.Voci_Ret(0));
        ASSERT_TRUE(d.Voci_Ret(10).tick(false));
        ASSERT_TRUE(d.Voci_Ret(3).tick());
        ASSERT_TRUE(d.CmdOk.click());
        EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("100100000000000"));
      });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("0003"));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(1).foreColor(), std::optional<unsigned>(0x00FF00u));
  // With salary items chosen, the periods and the TFR details are refused.
  host().answerMessage(mb::Ok, QStringLiteral("Non sono ammesse selezioni da <PERIODI>"));
  ASSERT_TRUE(f.Altri_Dati3.click());
  // "&Annulla" then "&Ok": nothing chosen, the indicator "No".
  host().onModal<prints::payroll::Dialogo_VociRetr>(QStringLiteral("VociRetr"),
                                                    [](prints::payroll::Dialogo_VociRetr& d) {
                                                      EXPECT_TRUE(d.Voci_Ret(0).isTicked());
                                                      EXPECT_TRUE(d.Voci_Ret(3).isTicked());
                                                      ASSERT_TRUE(d.CmdExit.click());
                                                      ASSERT_TRUE(d.CmdOk.click());
                                                    });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[3].isEmpty());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QString(15, QLatin1Char('0')));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("No"));
  EXPECT_EQ(f.Vis_Sel(1).foreColor(), std::optional<unsigned>(0xFF0000u));
}

TEST_F(DettagliDialoghi, PeriodiScriveQuattordiciCaratteri) {
  QVSTSTST& f = apri();
  host().onModal<prints::payroll::Dialogo_Periodi>(
      QStringLiteral("Periodi"), [](prints::payroll::Dialogo_Periodi& d) {
        EXPECT_EQ(d.Per_Pag(6).caption(), QStringLiteral("Scuola di Servizio"));
        ASSERT_TRUE(d.Per_Pag(5).tick());
        ASSERT_TRUE(d.Per_Pag(0).tick());
        ASSERT_TRUE(d.CmdOk.click());
      });
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[4], QStringLiteral("0500"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[4], QStringLiteral("1000010000    "));
  EXPECT_EQ(f.Vis_Sel(2).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(2).foreColor(), std::optional<unsigned>(0x00FF00u));
}

TEST_F(DettagliDialoghi, DetTfrOrdineTotaleELarghezze) {
  QVSTSTST& f = apri();
  const QString chiave = QStringLiteral("Dett___TFR");
  const auto larghezzeSalvate = [&] {
    return platform::ini::readString(fileIniCondiviso(), payroll::Sezione_Lunghezze_Retribuzioni(), chiave,
                                     QStringLiteral("assente"));
  };
  host().onModal<prints::payroll::Dialogo_DetTfr>(
      QStringLiteral("DetTfr"), [&](prints::payroll::Dialogo_DetTfr& d) {
        EXPECT_EQ(d.Lc_A(7).text(), QStringLiteral("15"));
        ASSERT_TRUE(d.Stampa1(22).tick());
        ASSERT_TRUE(d.Stampa1(10).tick());
        host().answerMessage(mb::Ok,
                             QStringLiteral("La stampa del Totale Retribuzione su Dettagli TFR deve essere "
                                            "successiva alla stampa delle singole voci"));
        ASSERT_TRUE(d.CmdOk.click());
        EXPECT_TRUE(d.isLoaded());
        ASSERT_TRUE(d.Stampa1(22).tick(false));
        ASSERT_TRUE(d.Stampa1(0).tick());
        ASSERT_TRUE(d.Stampa1(22).tick());
        EXPECT_EQ(f.Arrays.Campi_In_Stampa[5], QStringLiteral("100022"));
        ASSERT_TRUE(d.Stampa1(0).tick(false));
        ASSERT_TRUE(d.Stampa1(0).tick());
        EXPECT_EQ(f.Arrays.Campi_In_Stampa[5], QStringLiteral("102200"));
        ASSERT_TRUE(d.Stampa1(24).tick());
        EXPECT_TRUE(d.statusText().isEmpty());
        ASSERT_TRUE(d.CmdOk.click());
      });
  ASSERT_TRUE(f.Altri_Dati4.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[5], QStringLiteral("10220024"));
  EXPECT_EQ(f.Arrays.Campi_Selezionati[5], QStringLiteral("10000000001000000000001010"));
  EXPECT_EQ(larghezzeSalvate(), QStringLiteral("assente"));
  EXPECT_EQ(f.Vis_Sel(3).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(3).foreColor(), std::optional<unsigned>(0x00FF00u));

  // A width changed: "7" becomes "07" and the whole key is written.
  host().onModal<prints::payroll::Dialogo_DetTfr>(QStringLiteral("DetTfr"),
                                                  [](prints::payroll::Dialogo_DetTfr& d) {
                                                    EXPECT_TRUE(d.Stampa1(10).isTicked());
                                                    ASSERT_TRUE(d.Lc_A(5).focus());
                                                    ASSERT_TRUE(d.Lc_A(5).type(QStringLiteral("7")));
                                                    EXPECT_FALSE(d.Lc_A(5).typeKey(QLatin1Char(',')));
                                                    ASSERT_TRUE(d.Lc_A(6).focus());
                                                    EXPECT_EQ(d.Lc_A(5).text(), QStringLiteral("07"));
                                                    ASSERT_TRUE(d.CmdOk.click());
                                                  });
  ASSERT_TRUE(f.Altri_Dati4.click());
  EXPECT_EQ(larghezzeSalvate(), QStringLiteral("021010101007051515101010101010151504020205051010"));
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_5[5], 7);
}

}  // namespace prova_stipendi
