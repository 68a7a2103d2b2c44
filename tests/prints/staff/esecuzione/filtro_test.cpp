/*
 * Runs the staff print to the preview on a small hand-made table and checks which employees come
 * out under different selections. The fixture replaces the staff and service rows before a test
 * opens the window; stampati then turns the preview text back into "SURNAME NAME" entries.
 * Expected lists are compared whole, so both membership and order count. A run that finds nobody
 * raises a message, and its answer has to be queued before the print starts.
 */
#include "../prova_staff.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>

namespace prova_staff {

namespace {

namespace mb = platform::mb;

// One row of tb_cnl_dip. The table in SetUp fills it by position, so the order of the members
// matters.
struct Dipendente {
  const char* id;
  const char* cognome;
  const char* nome;
  const char* sesso;  // nullptr for NULL
  // "D" rows are the ones Tp_st(0) lists, "A" rows the ones Tp_st(1) lists.
  const char* docAta;
  // "S" keeps ESPOSITO out of the ordinary lists, even though his docAta is "D"; he appears only
  // under Tp_st(3).
  const char* estraneo;
  const char* sospeso;
  QDate nascita;  // invalid for NULL
};

// One service period in tb_per_scol, tied to an employee through dip, which repeats
// Dipendente::id.
struct Servizio {
  const char* dip;
  // Tells apart the services of one employee: 0005 and 0007 have two each.
  const char* prog;
  const char* anno1;
  QDate inizio;
  QDate fine;  // invalid: still running
  const char* scuola;
  const char* livello;
  const char* nomina;
  const char* ordine;
};

// A null pointer becomes an invalid QVariant, which Qt binds as SQL NULL; an empty string would be
// stored as text instead.
QVariant testo(const char* t) {
  return t != nullptr ? QVariant(QString::fromUtf8(t)) : QVariant();
}
QVariant data(const QDate& d) {
  return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

// A staff table of its own, whose every row answers one of the filter's tests.
class FiltroStaff : public ProvaStaff {
 protected:
  // The base SetUp comes first because the connection and the shared ini file used here belong to
  // its environment.
  void SetUp() override {
    ProvaStaff::SetUp();
    auto& c = ambiente().connessione();
    c.execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
    c.execute(QStringLiteral("DELETE FROM tb_per_scol"));
    // The NULLs are deliberate test cases. NICOLA, with no estraneo, is expected both in the
    // ordinary list and among the estranei; VERDI, with no sospeso, both in the ordinary list and
    // among the sospesi. VERDI also has no sesso and still appears under F. ESPOSITO has the last
    // id but is expected before ROSSI, so the print order cannot simply be the id order.
    const Dipendente dipendenti[] = {
        {"0001", "ABATE", "LUCA", "M", "D", "N", "0", QDate(1975, 3, 10)},
        {"0002", "BIANCHI", "MARIO", "M", "D", "N", "0", QDate(1970, 1, 1)},
        {"0003", "CONTI", "ANNA", "F", "A", "N", "0", QDate(1979, 12, 31)},
        {"0004", "DANTE", "ELSA", "F", "D", "N", "1", QDate(1960, 5, 20)},
        {"0005", "ROSSI", "MARIO", "M", "A", "N", "0", QDate(1980, 3, 15)},
        {"0006", "ROSSI", "NICOLA", "M", "D", nullptr, "0", QDate()},
        {"0007", "VERDI", "SARA", nullptr, "D", "N", nullptr, QDate(1985, 4, 2)},
        {"0008", "ESPOSITO", "GINO", "M", "D", "S", "0", QDate(1972, 7, 7)},
    };
    for (const Dipendente& d : dipendenti)
      c.execute(QStringLiteral(
                    "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, "
                    "fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp, fd_dip_dnasc) VALUES (?,?,?,?,?,?,?,?)"),
                {testo(d.id), testo(d.cognome), testo(d.nome), testo(d.sesso), testo(d.docAta),
                 testo(d.estraneo), testo(d.sospeso), data(d.nascita)});
    // The dates sit on the edges of year 2021. CONTI, ending 31 August 2022, is expected in it;
    // ROSSI MARIO, with one service ending 1 September 2022 and another ending 31 August 2021, is
    // not. BIANCHI counts through a service with no end, and NICOLA starts only in 2023. CONTI's
    // NULL ordine still passes the EE selection.
    const Servizio servizi[] = {
        {"0001", "000001", "2021", QDate(2021, 9, 1), QDate(2022, 6, 30), "PGEE812012", "K4", "N01", "EE"},
        {"0002", "000001", "2019", QDate(2019, 9, 1), QDate(), "PGMM812011", "K6", "R01", "MM"},
        {"0003", "000001", "2019", QDate(2019, 9, 1), QDate(2022, 8, 31), "PGAA81201T", "K1", "N03", nullptr},
        {"0005", "000001", "2019", QDate(2019, 9, 1), QDate(2022, 9, 1), "PGEE812012", "K4", "N01", "EE"},
        {"0005", "000002", "2019", QDate(2019, 9, 1), QDate(2021, 8, 31), "PGEE812012", "K4", "N01", "EE"},
        {"0006", "000001", "2023", QDate(2023, 9, 1), QDate(), "PGEE812012", "K4", "N01", "EE"},
        {"0007", "000001", "2021", QDate(2021, 9, 1), QDate(2022, 6, 30), "PGEE812023", "K2", "R01", "EE"},
        {"0007", "000002", "2021", QDate(2021, 9, 1), QDate(2022, 6, 30), "PGMM812011", "K4", "N03", "MM"},
    };
    for (const Servizio& s : servizi)
      c.execute(
          QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_anno1, fd_scol_ini, "
                         "fd_scol_end, fs_scol_sc_serv, fs_scol_liv, fs_scol_cat, fs_scol_ord_sc) "
                         "VALUES (?,?,?,?,?,?,?,?,?)"),
          {testo(s.dip), testo(s.prog), testo(s.anno1), data(s.inizio), data(s.fine), testo(s.scuola),
           testo(s.livello), testo(s.nomina), testo(s.ordine)});
    // Surname and name only, no separator lines, no totals.
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                               QStringLiteral("Selezione000"), QStringLiteral("|Nomi|0304|||||0|0|"));
  }

  // The employees the preview lists, "SURNAME NAME", in print order.
  QStringList stampati(QVDISTDI& f) {
    QStringList nomi;
    // Keeps lines whose first column is only unaccented capitals and spaces. A surname with an
    // apostrophe, accent or digit would be dropped silently, so test names must avoid them.
    static const QRegularExpression riga(QStringLiteral("^[A-Z][A-Z ]*\\|"));
    for (const QString& r : stampaVideo(f)) {
      if (!riga.match(r).hasMatch()) continue;
      const QStringList colonne = r.split(QLatin1Char('|'));
      // The pattern requires a bar, so the split yields at least two columns and at(1) exists.
      nomi << colonne.at(0).trimmed() + QLatin1Char(' ') + colonne.at(1).trimmed();
    }
    return nomi;
  }
};

TEST_F(FiltroStaff, OgniSelezioneLasciaFuoriIDipendentiCheNonLaSoddisfano) {
  struct Caso {
    const char* nome;
    std::function<void(QVDISTDI&)> imposta;
    QStringList attesi;
  };
  // The lambda keeps the bare pointer until the case runs, so the argument must outlive the table,
  // as a string literal does.
  const auto anno = [](const char* a) {
    return [a](QVDISTDI& f) {
      f.Anno_Sc1.setText(QString::fromLatin1(a));
      f.Scelta_Anno();
    };
  };
  // Bounds are yyyymmdd. With year 0000 only month and day count: 00000300 to 00000500 gives 10
  // March, 15 March and 2 April. A real start with end 00000000 lists nobody, while start 00000000
  // with end 19700101 leaves the list unfiltered, NICOLA's missing date included.
  const auto nascita = [](const char* da, const char* a) {
    return [da, a](QVDISTDI& f) {
      f.Data_Nascita_Dal = QString::fromLatin1(da);
      f.Data_Nascita_Al = QString::fromLatin1(a);
    };
  };
  // Applies x before y, so the cases below set the year before choosing from a list. Nesting it
  // chains three steps.
  const auto insieme = [](std::function<void(QVDISTDI&)> x, std::function<void(QVDISTDI&)> y) {
    return [x, y](QVDISTDI& f) {
      x(f);
      y(f);
    };
  };
  using Lista = platform::ComboBox& (*)(QVDISTDI&);
  // Takes the first entry that begins or ends with the text, so a code is found on either side of
  // its description. Entry 0 is never considered.
  const auto scegli = [](Lista lista, QString fine) {
    return [lista, fine](QVDISTDI& f) {
      platform::ComboBox& l = lista(f);
      for (int i = 1; i < l.listCount(); ++i)
        if (l.list(i).endsWith(fine) || l.list(i).startsWith(fine)) {
          l.choose(i);
          return;
        }
      // Without this failure a missing entry would leave the list unset, and the case would run
      // with a wider selection than its name says.
      ADD_FAILURE() << "voce assente " << fine.toStdString();
    };
  };
  const QString tutti =
      QStringLiteral("ABATE LUCA,BIANCHI MARIO,CONTI ANNA,ROSSI MARIO,ROSSI NICOLA,VERDI SARA");
  // The service filters look at all of an employee's services: VERDI is found by K4 through her
  // second one, and excluding N03 drops her although her first is R01.
  const Caso casi[] = {
      {"nessuna", [](QVDISTDI&) {}, tutti.split(',')},
      {"da B a C",
       [](QVDISTDI& f) {
         f.Cod_In.setText(QStringLiteral("B"));
         // The final bound takes in whatever begins with it: "C" includes CONTI. It runs on into
         // the name, so "ROSSI M" in the next case keeps ROSSI MARIO and stops before ROSSI
         // NICOLA.
         f.Cod_Fi.setText(QStringLiteral("C"));
       },
       {"BIANCHI MARIO", "CONTI ANNA"}},
      {"fino a ROSSI M",
       [](QVDISTDI& f) { f.Cod_Fi.setText(QStringLiteral("ROSSI M")); },
       {"ABATE LUCA", "BIANCHI MARIO", "CONTI ANNA", "ROSSI MARIO"}},
      {"sesso F", [](QVDISTDI& f) { f.Sesso_Sel.choose(2); }, {"CONTI ANNA", "VERDI SARA"}},
      {"docenti",
       [](QVDISTDI& f) { f.Tp_st(0).click(); },
       {"ABATE LUCA", "BIANCHI MARIO", "ROSSI NICOLA", "VERDI SARA"}},
      {"ata", [](QVDISTDI& f) { f.Tp_st(1).click(); }, {"CONTI ANNA", "ROSSI MARIO"}},
      {"estranei", [](QVDISTDI& f) { f.Tp_st(3).click(); }, {"ESPOSITO GINO", "ROSSI NICOLA"}},
      {"sospesi", [](QVDISTDI& f) { f.Sospesi.tick(); }, {"DANTE ELSA", "VERDI SARA"}},
      {"nati negli anni 70", nascita("19700101", "19791231"), {"ABATE LUCA", "BIANCHI MARIO", "CONTI ANNA"}},
      {"nati da marzo a maggio",
       nascita("00000300", "00000500"),
       {"ABATE LUCA", "ROSSI MARIO", "VERDI SARA"}},
      {"nati in marzo", nascita("00000301", "00000331"), {"ABATE LUCA", "ROSSI MARIO"}},
      {"nascita senza fine", nascita("19700101", "00000000"), {}},
      {"nascita senza inizio", nascita("00000000", "19700101"), tutti.split(',')},
      {"anno 2021", anno("2021"), {"ABATE LUCA", "BIANCHI MARIO", "CONTI ANNA", "VERDI SARA"}},
      {"anno 2021 sede",
       insieme(anno("2021"), scegli([](QVDISTDI& f) -> platform::ComboBox& { return f.Scuola_Sel; },
                                    QStringLiteral("PGEE812012"))),
       {"ABATE LUCA"}},
      {"anno 2021 ordine EE",
       insieme(anno("2021"),
               scegli([](QVDISTDI& f) -> platform::ComboBox& { return f.Ord_Sel; }, QStringLiteral("EE"))),
       {"ABATE LUCA", "CONTI ANNA", "VERDI SARA"}},
      {"anno 2021 qualifica K4",
       insieme(anno("2021"), scegli([](QVDISTDI& f) -> platform::ComboBox& { return f.Qualifica_Sel; },
                                    QStringLiteral("K4 - "))),
       {"ABATE LUCA", "VERDI SARA"}},
      {"anno 2021 nomina N03",
       insieme(anno("2021"), scegli([](QVDISTDI& f) -> platform::ComboBox& { return f.Tipo_Nomina_Sel; },
                                    QStringLiteral("N03 - "))),
       {"CONTI ANNA", "VERDI SARA"}},
      {"anno 2021 esclusa N03",
       insieme(
           insieme(anno("2021"), scegli([](QVDISTDI& f) -> platform::ComboBox& { return f.Tipo_Nomina_Sel; },
                                        QStringLiteral("N03 - "))),
           [](QVDISTDI& f) { f.Escludi_Tp_No.setValue(1); }),
       {"ABATE LUCA", "BIANCHI MARIO"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QVDISTDI& f = apri();
    // Year 9999 is the starting point for every case: with it, services exclude nobody, as
    // "nessuna" shows. Cases that need a year overwrite it in imposta.
    f.Anno_Sc1.setText(QStringLiteral("9999"));
    f.Scelta_Anno();
    c.imposta(f);
    if (c.attesi.isEmpty())
      host().answerMessage(mb::Ok,
                           QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    EXPECT_EQ(stampati(f), c.attesi);
    host().closeForm(f);
  }
}

TEST_F(FiltroStaff, LaStampaPilotataChiedePerOgniDipendente) {
  QVDISTDI& f = apri();
  f.Anno_Sc1.setText(QStringLiteral("9999"));
  f.Scelta_Anno();
  ASSERT_TRUE(f.Pilota.tick());
  // One answer per employee in print order: ABATE yes, BIANCHI no, CONTI yes, ROSSI MARIO no,
  // ROSSI NICOLA no, VERDI yes.
  for (int risposta : {mb::Yes, mb::No, mb::Yes, mb::No, mb::No, mb::Yes})
    host().answerMessage(risposta, QStringLiteral(" soddisfa le selezioni impostate. "));
  EXPECT_EQ(stampati(f), QString("ABATE LUCA,CONTI ANNA,VERDI SARA").split(','));
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral(
                "Il Dipendente ABATE LUCA soddisfa le selezioni impostate.  Vuoi includerlo nell'elenco ?"));
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));

  // Cancel at the first employee: nothing printed.
  host().answerMessage(mb::Cancel, QStringLiteral("Il Dipendente ABATE LUCA"));
  // Cancelling ends the questions at once and leaves nothing chosen, so the run closes with the
  // same message as an empty selection.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  EXPECT_TRUE(stampati(f).isEmpty());
}

TEST_F(FiltroStaff, UnaTabellaVuotaDaIlMessaggioDiNessunElemento) {
  // Only the staff rows go; the service rows stay, and must not produce any line by themselves.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
  QVDISTDI& f = apri();
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  EXPECT_TRUE(stampati(f).isEmpty());
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(output::dispositivo(ambiente()).Num_File_Stampa, 0);
}

}  // namespace prova_staff
