/*
 * Drives the print options window of the payroll lists through its controls, with the salary
 * computation replaced by a lambda where a test needs to watch or stop it. One group of tests
 * follows the settings that depend on each other: output device, field separator and holiday
 * options. Another loads the list from the services stored in tb_per_scol, where the window calls
 * the hook for an employee and acts on the `salta` value it sets. The last feeds mutated period
 * notes to the functions that extract the printed columns.
 */
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/opzioni_stampa_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/stampe_cu.h"

#include "prova_stampe_cu.h"
#include "shell/globali.h"
#include "support/mutazioni.h"

#include <QDate>

namespace {

namespace cu = payroll::cedolino_unico;
namespace mb = platform::mb;
namespace R = cu::Riga_Lista_CU;
using prova_cedolino::Nota_Periodo;

class OpzioniStampaCU : public prova_cedolino::ProvaStampeCedolino {
 protected:
  // The window with the suite's hooks; the salary computation replaced by `calcolo` when given.
  cu::QVSTGECU& apriOpzioni(const QString& modo,
                            std::function<void(cu::QVSTGECU&, short&, const QString&)> calcolo = {}) {
    // Starts from the default hooks, so a test that passes no `calcolo` keeps the real
    // computation: an empty std::function tests as false.
    cu::Estensioni_QVSTGECU e = cu::Estensioni_Predefinite_QVSTGECU();
    if (calcolo) e.Calcoli_X_Stipendi = std::move(calcolo);
    auto form = std::make_unique<cu::QVSTGECU>(ambiente(), modo, std::move(e));
    // Taken before the pointer is moved, because showForm receives the ownership. The reference is
    // good for as long as the host keeps the window.
    cu::QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  void servizio(const QString& dip, const QString& prog, const QDate& inizio, const QDate& economico,
                const QString& categoria = QStringLiteral("N01")) {
    db().execute(QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_dec_eco, "
                                "fs_scol_cat) VALUES (?, ?, ?, ?, ?)"),
                 {dip, prog, inizio, economico, categoria});
  }
};

TEST_F(OpzioniStampaCU, IlDispositivoEIlSeparatore) {
  cu::QVSTGECU& f = apriOpzioni(QStringLiteral("A"));
  // The box holds a decimal character code, and Br the character itself: 9 is a tab, 124 is "|",
  // 59 is ";". Choosing a device sets both, so the second device brings back 124 and "|" whatever
  // was there before.
  f.dstampa(2).setValue(true);
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  EXPECT_FALSE(f.scegli.enabled());
  // The printer button is for the printer only.
  f.dstampa(1).setValue(true);
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  EXPECT_FALSE(f.scegli.enabled());
  f.dstampa(0).setValue(true);
  EXPECT_TRUE(f.scegli.enabled());
  // The box: empty gives "|", a refused code keeps the separator in force.
  f.dstampa(2).setValue(true);
  ASSERT_TRUE(f.Sep_Campo.focus());
  EXPECT_EQ(f.statusText(), cu::Aiuto_Separatore_CU);
  f.Sep_Campo.selectAll();
  f.Sep_Campo.type(QStringLiteral("59"));
  f.T_Sel0.focus();
  EXPECT_EQ(f.Br, QStringLiteral(";"));
  struct Caso {
    const char* testo;
    const char* separatore;
    bool rifiutato;
  } casi[] = {{"", "|", false}, {"300", "|", true}, {"13", "|", true}, {"9", "\t", false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    ASSERT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.setText(QString::fromLatin1(c.testo));
    // The answer has to be waiting before the focus moves, since leaving the box is what checks
    // the code and shows the message. After a refusal the focus is back in the box.
    if (c.rifiutato) host().answerMessage(mb::Ok, cu::QVSTGECU::Messaggio_Valore);
    f.T_Sel0.focus();
    if (c.rifiutato) {
      EXPECT_TRUE(f.Sep_Campo.hasFocus());
    }
    if (!c.rifiutato) {
      EXPECT_EQ(f.Br, QString::fromLatin1(c.separatore));
    }
  }
}

TEST_F(OpzioniStampaCU, LeFerieDaRicalcolareSoloConQuelleMaturate) {
  cu::QVSTGECU& f = apriOpzioni(QStringLiteral("S"));
  // The parameters compute the untaken holidays.
  QString parametri = prova_cedolino::Stringa_Stipendi;
  // Position 15 of the parameter string turns on the computation of holidays. It has to be set
  // before Carica_Parametri_Stipendi, which carries the string over to the controls.
  parametri[15] = QLatin1Char('1');
  f.Parametri[cu::Par_Stipendi] = parametri;
  f.Carica_Parametri_Stipendi();
  ASSERT_TRUE(f.Calcola_Ferie.visible());
  f.Ricalcola_Ferie.setValue(1);
  // Clearing the first option must hide the second and untick it as well; otherwise a
  // recalculation nobody can see would stay requested.
  f.Calcola_Ferie.setValue(0);
  EXPECT_FALSE(f.Ricalcola_Ferie.visible());
  EXPECT_FALSE(f.Ricalcola_Ferie.isTicked());
  f.Calcola_Ferie.setValue(1);
  EXPECT_TRUE(f.Ricalcola_Ferie.visible());
}

TEST_F(OpzioniStampaCU, CaricaListaPassaOgniSupplenteUnaVolta) {
  // Clears the category the load reads, so that the calls recorded below come from the services
  // inserted here alone.
  db().execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_cat = 'N01'"));
  // Two services of ROSSI, one of BIANCHI, one of an employee VOVED does not have, one of an
  // earlier school year, one of another category.
  servizio(QStringLiteral("0007"), QStringLiteral("900001"), QDate(2024, 10, 1), QDate(2024, 10, 1));
  servizio(QStringLiteral("0007"), QStringLiteral("900002"), QDate(2024, 9, 10), QDate(2024, 9, 10));
  servizio(QStringLiteral("0012"), QStringLiteral("900003"), QDate(2025, 1, 7), QDate(2025, 1, 7));
  servizio(QStringLiteral("X999"), QStringLiteral("900004"), QDate(2024, 11, 4), QDate(2024, 11, 4));
  servizio(QStringLiteral("0012"), QStringLiteral("900005"), QDate(2024, 3, 1), QDate(2024, 3, 1));
  servizio(QStringLiteral("0012"), QStringLiteral("900006"), QDate(2024, 10, 1), QDate(2024, 10, 1),
           QStringLiteral("N02"));
  QStringList calcolati;
  // Stands in for the computation: it records the call and adds one row in the list's own format.
  // The caption of Des_Dip proves that the window shows the employee's name before calling.
  // Setting `salta` to 0 lets the load go on to the next employee.
  cu::QVSTGECU& f = apriOpzioni(QStringLiteral("S"), [&](cu::QVSTGECU& w, short& salta, const QString& codice) {
    calcolati << codice + QLatin1Char('=') + w.Des_Dip.caption();
    EXPECT_EQ(w.Caricamento_Da_Servizi, 1);
    R::Valori v;
    v.numero = R::Numero_Nuova_Riga(w.List_Comp.listCount());
    v.nome = w.Des_Dip.caption();
    v.importo = QStringLiteral("10");
    v.codice = codice;
    w.List_Comp.addItem(R::Componi(v));
    salta = 0;
  });
  // School year 2024 runs across two calendar years: the services of October 2024 and January 2025
  // belong to it, while that of March 2024 belongs to the year before.
  shell::globali(ambiente()).Anno_Scol_Selezionato = QStringLiteral("2024");
  f.Scegli_Lavoro(0);
  ASSERT_EQ(f.Stampa.caption(), QStringLiteral("Carica Lista"));
  ASSERT_TRUE(f.Stampa.click());
  // By employee code; the rows of one employee once; the unknown employee skipped silently.
  EXPECT_EQ(calcolati, (QStringList{QStringLiteral("0007=ROSSI MARIO"), QStringLiteral("0012=BIANCHI ANNA")}));
  EXPECT_EQ(f.List_Comp.listCount(), 2);
  // The marker is 1 while the hook runs and must be back to 0 here, with the employee fields
  // emptied, so that later work in the window is not taken for part of a load.
  EXPECT_EQ(f.Caricamento_Da_Servizi, 0);
  EXPECT_TRUE(f.R_Com0.text().isEmpty());
  EXPECT_TRUE(f.Des_Dip.caption().isEmpty());
  EXPECT_FALSE(f.Stampa.enabled());
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

TEST_F(OpzioniStampaCU, CaricaListaSiFermaSenzaMeseDiServizio) {
  db().execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_cat = 'N01'"));
  servizio(QStringLiteral("0007"), QStringLiteral("900001"), QDate(2024, 10, 1), QDate(2024, 10, 1));
  servizio(QStringLiteral("0012"), QStringLiteral("900003"), QDate(2025, 1, 7), QDate(2025, 1, 7));
  int chiamate = 0;
  cu::QVSTGECU& f = apriOpzioni(QStringLiteral("S"), [&](cu::QVSTGECU&, short& salta, const QString&) {
    ++chiamate;
    // The value 2 ends the whole load and not just this employee: two employees have services, yet
    // the hook is called once.
    salta = 2;
  });
  shell::globali(ambiente()).Anno_Scol_Selezionato = QStringLiteral("2024");
  f.Scegli_Lavoro(0);
  f.Stampa.click();
  EXPECT_EQ(chiamate, 1);
  // Nothing added: the button stays for another go, the focus on the month.
  EXPECT_TRUE(f.Stampa.enabled());
  EXPECT_TRUE(f.T_Sel1.hasFocus());
}

TEST_F(OpzioniStampaCU, LeNoteGuasteNonFermanoLeStampe) {
  const QString sana = Nota_Periodo(QStringLiteral("123"), QStringLiteral("28/02/2024"), QStringLiteral("K5"),
                                    QStringLiteral("01/03/2024"), QStringLiteral("15/03/2024"), QStringLiteral("15"),
                                    QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("1,25"));
  // The extract shortens the years to two digits and pads the fields to fixed widths, 54
  // characters in all with the separators. The printed columns line up only if that width holds.
  EXPECT_EQ(cu::Estratto_Periodo_Lista(sana), QStringLiteral("123   |28/02/24|K5|01/03/24|15/03/24|15| 0|18   | 1,25"));
  EXPECT_EQ(cu::Estratto_Periodo_Dip(sana), cu::Estratto_Periodo_Lista(sana));
  // Cut to 123 characters, the note has lost its last field; the extract shows five blanks in its
  // place and keeps its width.
  EXPECT_EQ(cu::Estratto_Periodo_Dip(sana.left(123)).right(6), QStringLiteral("|     "));
  const support::Mutatore mutatore(sana.toLatin1());
  // A mutation can change the length of the note as well as its characters, so the 54 must come
  // from the extraction itself and not from the input.
  support::Per_Ogni_Mutazione(mutatore, 300, [&](const support::Mutazione& m) {
    const QString nota = QString::fromLatin1(m.dati);
    EXPECT_EQ(cu::Estratto_Periodo_Lista(nota).size(), 54);
    EXPECT_EQ(cu::Estratto_Periodo_Dip(nota).size(), 54);
  });
}

}  // namespace
