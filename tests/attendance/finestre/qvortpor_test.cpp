// The schedule-module window on the demo database: looking modules up, typing times, the checks of
// a save, saving and deleting, and the listing of a site's modules.

#include "attendance/finestre/qvortpor.h"
#include "attendance/finestre/qvortpre.h"

#include "output/list_rec.h"
#include "prova_finestre.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "shell/messaggi.h"

namespace prova_presenze {

using attendance::QVOrTpOr;

class FinestraModuli : public ProvaFinestre {
 protected:
  // Chooses the site by the code that starts its entry in the box. If no entry matches, nothing is
  // chosen and the check on Sede_Scelta reports it, unless that site was selected already.
  QVOrTpOr& apriSede(const QString& sede = QStringLiteral("0001")) {
    QVOrTpOr& f = apri<QVOrTpOr>();
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(sede)) {
        EXPECT_TRUE(f.Scuola_Sel.focus());
        EXPECT_TRUE(f.Scuola_Sel.choose(i));
      }
    EXPECT_EQ(f.Sede_Scelta(), sede);
    return f;
  }
  // Leaving Cod for Desc looks the module up. The number may come with or without leading zeros
  // ("0002", "3"), and Cod has to be enabled, which it no longer is once a module has been found.
  static void cerca(QVOrTpOr& f, const QString& numero) {
    ASSERT_TRUE(f.Cod.focus());
    f.Cod.edit(numero);
    f.Desc.focus();
  }
  // Selecting the old text first makes the typed one replace it. Leaving the cell is what formats
  // the time, checks it and updates the totals, so the control that follows matters as much as the
  // text.
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  // One day of the grid as first entry, first exit, first total, second entry, second exit, second
  // total. The four times of a day lie 7 cells apart: Monday is day 2, with cells 2, 9, 16 and 23.
  // The totals are crossed: T_Ore(d + 7) belongs to the first pair and T_Ore(d) to the second.
  static QStringList giorno(QVOrTpOr& f, int d) {
    return {f.Ora(d).text(), f.Ora(d + 7).text(), f.T_Ore(d + 7).caption(), f.Ora(d + 14).text(),
            f.Ora(d + 21).text(), f.T_Ore(d).caption()};
  }
};

TEST_F(FinestraModuli, CaricaInModificaConLaSedeDelLavoro) {
  QVOrTpOr& f = apri<QVOrTpOr>();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.caption(), QStringLiteral("Tabella Moduli Orari "));
  EXPECT_TRUE(f.Tp_Lav(0).value());
  EXPECT_TRUE(f.dstampa(1).value());
  EXPECT_TRUE(f.Frm_Car_Var.enabled());
  EXPECT_FALSE(f.Stampa.enabled());
  EXPECT_FALSE(f.Rimuovi.enabled());
  // With the preview as output the separator is closed, though it already holds 124, the code of
  // "|".
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  EXPECT_TRUE(f.Cod.hasFocus());
  EXPECT_GT(f.Scuola_Sel.listCount(), 1);
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("202"));
  // Cell 0 is not a time of day: it holds the weekly minutes of a flexible module and stays hidden
  // for the others.
  EXPECT_FALSE(f.Ora(0).visible());
}

TEST_F(FinestraModuli, MostraIlModuloConITotali) {
  QVOrTpOr& f = apriSede();
  cerca(f, QStringLiteral("0002"));
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Servizio 36 h su 5 gg."));
  EXPECT_EQ(f.Ok_Esiste, 1);
  EXPECT_FALSE(f.Cod.enabled());
  EXPECT_TRUE(f.Rimuovi.enabled());
  EXPECT_TRUE(f.Desc.hasFocus());
  const QString zero = QStringLiteral("00:00");
  // A cell without a time shows 00:00, not an empty text, and so do the totals of a day off.
  EXPECT_EQ(giorno(f, 1), (QStringList{zero, zero, zero, zero, zero, zero}));
  // 08:00 to 14:00 gives 06:00 and 15:00 to 18:00 gives 03:00.
  EXPECT_EQ(giorno(f, 2), (QStringList{QStringLiteral("08:00"), QStringLiteral("14:00"), QStringLiteral("06:00"),
                                       QStringLiteral("15:00"), QStringLiteral("18:00"), QStringLiteral("03:00")}));
  EXPECT_EQ(giorno(f, 4), (QStringList{QStringLiteral("08:00"), QStringLiteral("14:00"), QStringLiteral("06:00"), zero,
                                       zero, zero}));
  // Weekly totals, one for each pair: T_Ore(15) adds the first pairs, T_Ore(0) the second ones.
  // 30:00 and 06:00 together make the 36 hours of the module's description.
  EXPECT_EQ(f.T_Ore(15).caption(), QStringLiteral("30:00"));
  EXPECT_EQ(f.T_Ore(0).caption(), QStringLiteral("06:00"));
  // Another module after it shows only its own times.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("3"));
  // Index 3 is the second entry. The module before had 15:00 there, so a 00:00 shows that the
  // lookup cleared the cell; index 1 is the first exit.
  EXPECT_EQ(giorno(f, 2)[3], zero);
  EXPECT_EQ(giorno(f, 2)[1], QStringLiteral("15:00"));
  // A flexible module: the weekly minutes shown, the block boxes unticked and closed.
  f.Cod.setEnabled(true);
  cerca(f, QStringLiteral("4"));
  EXPECT_TRUE(f.Contr_su_or_medio.isTicked());
  EXPECT_TRUE(f.Ora(0).visible());
  // The weekly time is in minutes: 1800 is 30 hours.
  EXPECT_EQ(f.Ora(0).text(), QStringLiteral("1800"));
  EXPECT_FALSE(f.Blocco_EU(0).enabled());
  // Unticking the box reverses both effects at once: the weekly minutes are hidden and the block
  // boxes open again.
  EXPECT_TRUE(f.Contr_su_or_medio.click());
  EXPECT_FALSE(f.Ora(0).visible());
  EXPECT_TRUE(f.Blocco_EU(1).enabled());
}

TEST_F(FinestraModuli, OrariDigitati) {
  QVOrTpOr& f = apriSede();
  cerca(f, QStringLiteral("77"));
  EXPECT_EQ(f.Ok_Esiste, 0);
  struct Caso {
    QString digitato;
    QString atteso;
  };
  // One digit is an hour, so "8" gives 08:00; three digits get a zero in front, so "830" gives
  // 08:30. Minutes past 59 are not carried over but move the time to the next full hour: "0875"
  // gives 09:00, not 09:15. Past 23 the hour goes back to zero, so "2375" gives 00:00, and an
  // empty cell does the same.
  const Caso casi[] = {{QStringLiteral("8"), QStringLiteral("08:00")},   {QStringLiteral("830"), QStringLiteral("08:30")},
                       {QStringLiteral("0830"), QStringLiteral("08:30")}, {QStringLiteral("0875"), QStringLiteral("09:00")},
                       {QStringLiteral("2359"), QStringLiteral("23:59")}, {QStringLiteral("2375"), QStringLiteral("00:00")},
                       {QStringLiteral("2460"), QStringLiteral("00:00")}, {QString(), QStringLiteral("00:00")}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.digitato.toStdString());
    ASSERT_TRUE(f.Ora(2).focus());
    f.Ora(2).edit(c.digitato);
    // The text is formatted when the cell is left, so the focus has to move before the result is
    // read.
    f.Ora(9).focus();
    EXPECT_EQ(f.Ora(2).text(), c.atteso);
  }
  // The exit against its entry, hours only; the totals follow the exit cell.
  scrivi(f.Ora(2), QStringLiteral("830"), f.Ora(9));
  // Hour 7 comes before the entry's hour 8, so the exit is refused and set to 00:00.
  scrivi(f.Ora(9), QStringLiteral("700"), f.Ora(16));
  EXPECT_EQ(f.Ora(9).text(), QStringLiteral("00:00"));
  // 08:10 is earlier than 08:30 but falls in the same hour, so the cell accepts it; the minutes
  // are compared at the save.
  scrivi(f.Ora(9), QStringLiteral("810"), f.Ora(16));
  EXPECT_EQ(f.Ora(9).text(), QStringLiteral("08:10"));
  scrivi(f.Ora(9), QStringLiteral("1400"), f.Ora(16));
  // 14:00 less 08:30 is 05:30. No other day has times, so the weekly total is the same.
  EXPECT_EQ(f.T_Ore(9).caption(), QStringLiteral("05:30"));
  EXPECT_EQ(f.T_Ore(15).caption(), QStringLiteral("05:30"));
  // The cell shows its digits while it is being typed.
  ASSERT_TRUE(f.Ora(9).focus());
  EXPECT_EQ(f.Ora(9).text(), QStringLiteral("1400"));
}

TEST_F(FinestraModuli, SalvaRifiutiEPoiNuovoModulo) {
  QVOrTpOr& f = apriSede();
  // No number.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice della Record non può essere nullo."));
  // The save stops at its first failed check: the number, then the description, then the times.
  // Each refusal moves the focus, so the test mends one field at a time and tries again.
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Cod.hasFocus());
  cerca(f, QStringLiteral("21"));
  host().answerMessage(mb::Ok, QStringLiteral("La descrizione della Tabella non può essere nulla."));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Desc.hasFocus());
  scrivi(f.Desc, QStringLiteral("Due turni"), f.Ora(2));
  // Monday 08:00-13:00 and 14:30-17:30; Tuesday entry without its exit.
  scrivi(f.Ora(2), QStringLiteral("8"), f.Ora(9));
  scrivi(f.Ora(9), QStringLiteral("13"), f.Ora(16));
  scrivi(f.Ora(16), QStringLiteral("1430"), f.Ora(23));
  scrivi(f.Ora(23), QStringLiteral("1730"), f.Ora(3));
  // 17:30 less 14:30, the second pair of Monday.
  EXPECT_EQ(f.T_Ore(2).caption(), QStringLiteral("03:00"));
  scrivi(f.Ora(3), QStringLiteral("9"), f.Ora(10));
  host().answerMessage(mb::Ok, QStringLiteral("A fronte di un'ora di entrata occorre sempre l'ora di uscita"));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Ora(1).hasFocus());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(host().messages().back().style, mb::Information);
  // An exit not later than its entry (same hour).
  scrivi(f.Ora(10), QStringLiteral("0905"), f.Ora(17));
  // setText changes the entry without going through the cell, so the check made on leaving it does
  // not run. 09:30 against an exit of 09:05 is then a pair that the save itself has to refuse.
  f.Ora(3).setText(QStringLiteral("09:30"));
  host().answerMessage(mb::Ok, QStringLiteral("L'ora di uscita deve essere successiva all'ora di entrata"));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Ora(10).hasFocus());
  // Tuesday becomes 09:30 to 12:00, 2 hours and a half.
  scrivi(f.Ora(10), QStringLiteral("1200"), f.Ora(17));
  EXPECT_TRUE(f.Salva.click());
  EXPECT_TRUE(f.Cod.hasFocus());
  EXPECT_EQ(f.Cod.text(), QString());
  EXPECT_EQ(f.Ora(2).text(), QStringLiteral("00:00"));
  // The description is filled with blanks to 36 characters and a code follows it in the same
  // column. Its last four digits are the week's minutes: Monday 5 + 3 hours and Tuesday 2:30 make
  // 10:30, that is 630. The two "s" stand at the second and third of the seven day places, the
  // days that have times.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND "
                                  "fi_orariom_id = 21"))
                .toString(),
            QStringLiteral("Due turni").leftJustified(36) + QStringLiteral("000nssnnnn0630"));
  // One row for each day of the week, also for the days without times.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orario WHERE fs_orario_sc = '0001' AND fi_orario_id = 21")),
            7);
  // Found again as it was typed.
  cerca(f, QStringLiteral("21"));
  EXPECT_EQ(f.Ok_Esiste, 1);
  EXPECT_EQ(giorno(f, 2), (QStringList{QStringLiteral("08:00"), QStringLiteral("13:00"), QStringLiteral("05:00"),
                                       QStringLiteral("14:30"), QStringLiteral("17:30"), QStringLiteral("03:00")}));
  EXPECT_EQ(f.Ora(10).text(), QStringLiteral("12:00"));
}

// An exit refused against its entry leaves the day's total below zero; the entry set back to 00:00
// after it recomputes nothing. "&Salva" works the totals out again from the times: the module is
// coded with the minutes its day rows hold.
TEST_F(FinestraModuli, SalvaRicalcolaITotaliDagliOrari) {
  QVOrTpOr& f = apriSede();
  cerca(f, QStringLiteral("23"));
  scrivi(f.Desc, QStringLiteral("Uscita rifiutata"), f.Ora(2));
  // Monday 08:00-16:00.
  scrivi(f.Ora(2), QStringLiteral("8"), f.Ora(9));
  scrivi(f.Ora(9), QStringLiteral("16"), f.Ora(16));
  // Tuesday: entry 06:00, exit 02:00 refused, the entry then set back to 00:00.
  scrivi(f.Ora(3), QStringLiteral("6"), f.Ora(10));
  // Hour 2 comes before the entry's hour 6, so the exit goes back to 00:00; the total is then
  // worked out from that, 0 less 6 hours, which gives -6:00.
  scrivi(f.Ora(10), QStringLiteral("2"), f.Ora(17));
  EXPECT_EQ(f.Ora(10).text(), QStringLiteral("00:00"));
  EXPECT_EQ(f.T_Ore(10).caption(), QStringLiteral("-6:00"));
  scrivi(f.Ora(3), QStringLiteral("0"), f.Desc);
  EXPECT_EQ(f.Ora(3).text(), QStringLiteral("00:00"));
  // Monday's 8 hours less the 6 left over from Tuesday. This is the total on screen when the save
  // begins.
  EXPECT_EQ(f.T_Ore(15).caption(), QStringLiteral("02:00"));
  EXPECT_TRUE(f.Salva.click());
  // The streamed text is evaluated just when the check fails, that is when there is a message, so
  // front() is not called on an empty list.
  EXPECT_TRUE(host().messages().empty()) << host().messages().front().text.toStdString();
  EXPECT_EQ(f.Cod.text(), QString());
  // 480 minutes are Monday's 8 hours; coded from the total on screen it would have been 120.
  // Tuesday has no "s" either, as its times are both 00:00.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND "
                                  "fi_orariom_id = 23"))
                .toString(),
            QStringLiteral("Uscita rifiutata").leftJustified(36) + QStringLiteral("000nsnnnnn0480"));
  // Found again with the totals of its times.
  cerca(f, QStringLiteral("23"));
  EXPECT_EQ(f.T_Ore(10).caption(), QStringLiteral("00:00"));
  EXPECT_EQ(f.T_Ore(15).caption(), QStringLiteral("08:00"));
}

TEST_F(FinestraModuli, UnSalvataggioFallitoLasciaIlModulo) {
  QVOrTpOr& f = apriSede();
  cerca(f, QStringLiteral("22"));
  scrivi(f.Desc, QStringLiteral("Fallito"), f.Ora(2));
  scrivi(f.Ora(2), QStringLiteral("8"), f.Ora(9));
  scrivi(f.Ora(9), QStringLiteral("14"), f.Ora(16));
  // The trigger stops the save partway through the rows of the week, at day 5, and is created
  // after the lookup so that it affects just the save.
  eseguiDiretto(QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON tb_peo_orario WHEN NEW.fi_orario_day = 5 "
                                "BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub"));
  EXPECT_TRUE(f.Salva.click());
  // After the failure the window keeps its number and its times, so the save can be tried again
  // without typing them anew.
  EXPECT_EQ(f.Cod.text(), QStringLiteral("22"));
  EXPECT_TRUE(f.Cod.enabled());
  EXPECT_EQ(f.Ora(9).text(), QStringLiteral("14:00"));
  // No module row is left behind: the save either stores the whole module or nothing of it.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND fi_orariom_id = 22")),
            0);
}

TEST_F(FinestraModuli, CancellazioneDelModuloAssegnatoEDiUnoLibero) {
  // Both modules are looked for in the demo data instead of being written here. MIN over no rows
  // gives NULL, which reads as 0, so the two ASSERT_GT checks stop the test if the data no longer
  // has such modules.
  const int assegnato = valore(QStringLiteral("SELECT MIN(fi_dipor_id) FROM tb_peo_dipor WHERE fs_dipor_sc = '0001'")).toInt();
  const int libero = valore(QStringLiteral("SELECT MIN(fi_orariom_id) FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' "
                                           "AND fi_orariom_id NOT IN (SELECT fi_dipor_id FROM tb_peo_dipor WHERE "
                                           "fs_dipor_sc = '0001')"))
                         .toInt();
  ASSERT_GT(assegnato, 0);
  ASSERT_GT(libero, 0);
  QVOrTpOr& f = apriSede();
  cerca(f, QString::number(assegnato));
  // First the answer No, which leaves the module in place for the second attempt.
  host().answerMessage(mb::No, QVOrTpOr::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  // The answers are queued in the order the window asks: first the question, then the refusal,
  // which comes after a Yes because the module is assigned to employees.
  host().answerMessage(mb::Yes, QVOrTpOr::Domanda_Cancellazione);
  host().answerMessage(mb::Ok, QStringLiteral("-Modulo assegnato ai dipendenti (tb_peo_dipor)"));
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  // The module's number is written as numbers are in messages, a blank before it.
  EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Il Record < %1> non può").arg(assegnato)))
      << host().messages().back().text.toStdString();
  EXPECT_EQ(f.Cod.text(), QString::number(assegnato));
  EXPECT_TRUE(f.Cod.hasFocus());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND fi_orariom_id = ?"),
                  {assegnato}),
            1);
  // Cod has been given the focus by the refusal, so it can be typed in without enabling it first.
  cerca(f, QString::number(libero));
  host().answerMessage(mb::Yes, QVOrTpOr::Domanda_Cancellazione);
  EXPECT_TRUE(f.Rimuovi.click());
  EXPECT_EQ(f.Cod.text(), QString());
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orariom WHERE fs_orariom_sc = '0001' AND fi_orariom_id = ?"),
                  {libero}),
            0);
  // The day rows have to go together with the module, or they would stay behind under a number
  // that no longer exists.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_orario WHERE fs_orario_sc = '0001' AND fi_orario_id = ?"),
                  {libero}),
            0);
}

TEST_F(FinestraModuli, ListaDeiModuliConF6) {
  QVOrTpOr& f = apriSede();
  QString valoreDato;
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    valoreDato = shell::globali(ambiente()).Modo_Chiamata;
    for (int i = 0; i < l.Lista.listCount(); ++i)
      if (l.Lista.list(i).startsWith(QLatin1String("5 "))) l.Lista.choose(i);
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.Cod.focus());
  // 117 is the key code of F6; the key press opens the list, so the callback above has to be in
  // place already.
  f.Cod.pressKeyDown(117);
  // Modo_Chiamata as it was while the list was open; "2" asks for the modules.
  EXPECT_EQ(valoreDato, QStringLiteral("2"));
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Turni alternati"));
  EXPECT_EQ(f.Ok_Esiste, 1);
  EXPECT_FALSE(f.Cod.enabled());
  // A cancelled list changes nothing.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [](output::List_Rec& l) { l.CmdAnnulla.click(); });
  EXPECT_TRUE(f.Cod_Op.click());
  EXPECT_EQ(f.Desc.text(), QStringLiteral("Turni alternati"));
}

// The listing of site 0001 on the preview and on a file with "|" and with TAB.
TEST_F(FinestraModuli, ListinoSuVideoEFile) {
  QVOrTpOr& f = apriSede();
  EXPECT_TRUE(f.Tp_Lav(1).click());
  EXPECT_TRUE(f.Data_Stampa.hasFocus());
  EXPECT_FALSE(f.Frm_Car_Var.enabled());
  EXPECT_TRUE(f.Cms_Stampa.click());
  int pagine = 0;
  const QStringList video = chiudiVideo(&pagine);
  EXPECT_EQ(pagine, 1);
  confrontaOro(QStringLiteral("moduli/video.txt"), video);
  // The last 18 characters of the heading: the page number in four digits and the closing signs.
  // value() gives an empty string for a missing line, so a short listing fails here without a
  // crash.
  EXPECT_EQ(video.value(1).right(18), QStringLiteral("Foglio n. 0001 ==="));
  EXPECT_EQ(video.value(3), QStringLiteral("Brogliaccio Orari Settimanali al 15/01/2025"));

  struct Caso {
    const char* separatore;
    QString nome;
    QString oro;
  };
  const Caso casi[] = {{"124", QStringLiteral("Tab_Orari.txt"), QStringLiteral("moduli/file_barra.txt")},
                       {"9", QStringLiteral("Tab_Orari.xls"), QStringLiteral("moduli/file_tab.txt")}};
  EXPECT_TRUE(f.dstampa(2).click());
  // Both rounds write the same Tab_Orari.txt, so the file has to be read and compared before the
  // next round replaces it.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.separatore);
    ASSERT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.edit(QString::fromLatin1(c.separatore));
    f.Data_Stampa.focus();
    host().answerSaveFile(fileUscita(c.nome));
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.Cms_Stampa.click());
    // The name ending in .xls is also written as .txt, so the file read is the same for both
    // cases.
    const QString scritto = fileUscita(QStringLiteral("Tab_Orari.txt"));
    const QByteArray testo = leggi(scritto);
    const QList<QByteArray> righe = testo.split('\n');
    // The file is read as raw bytes and split at '\n', so the '\r' of the line ending is still
    // there.
    EXPECT_EQ(righe.first(), attendance::Listino_Moduli().didascalia.toUtf8() + '\r');
    // The last piece, after the final newline, is left out. The 108 bytes include the '\r', so a
    // row has 107 of its own.
    for (qsizetype i = 0; i + 1 < righe.size(); ++i) EXPECT_EQ(righe.at(i).size(), 108) << i;
    EXPECT_FALSE(QFileInfo::exists(fileUscita(QStringLiteral("Tab_Orari.xlsx"))));
    confrontaOro(c.oro, testo);
  }
}

TEST_F(FinestraModuli, UnaSedeSenzaModuliNonScriveNulla) {
  QVOrTpOr& f = apriSede(QStringLiteral("0005"));
  EXPECT_TRUE(f.Tp_Lav(1).click());
  // With no module to list, the click opens no preview and shows no message.
  EXPECT_TRUE(f.Cms_Stampa.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
  EXPECT_TRUE(host().messages().empty());
}

// A database step of the load that fails (here the list of the sites, whose table is gone): the
// window tells it, does not open, and the menu goes on with the other windows.
TEST_F(FinestraModuli, UnErroreDelDataBaseAlCaricamentoNonApreLaFinestra) {
  shell::Menu_Principale menu(ambiente());
  // The menu gets a function that builds the window instead of the window itself. The load
  // therefore runs when the entry is chosen, and its failure comes up inside Esegui.
  menu.Registra_Form(QStringLiteral("QVOrTpOr"), {QString()}, [](platform::Ambiente& a, const QString&) {
    return std::make_unique<QVOrTpOr>(a);
  });
  menu.Registra_Form(QStringLiteral("QVORTPRE"), {QString()}, [](platform::Ambiente& a, const QString&) {
    return std::make_unique<attendance::QVORTPRE>(a);
  });
  shell::Globali& g = shell::globali(ambiente());
  // The login state is written by hand, as no login window runs in this test: a logged-in
  // administrator with full rights, so that the entries are not held back for lack of permission.
  g.Stato_Login = 1;
  g.Utente = shell::Utente_Amministratore;
  g.Diritti_Utente = shell::Diritti_Completi();
  // The written return type makes this give a reference to the table's entry; without it the
  // lambda would return a copy. A caption that is not in the menu throws, which ends the test
  // there.
  const auto voce = [](const QString& caption) -> const shell::Voce_Menu& {
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente: " + caption.toStdString());
  };
  eseguiDiretto(QStringLiteral("DROP TABLE tb_usr_user"));

  host().answerMessage(mb::Ok, shell::Messaggio_Errore_Apertura_Data_Base);
  // The database error must not leave Esegui, or it would end the program instead of the one
  // window.
  EXPECT_NO_THROW(menu.Esegui(voce(QStringLiteral("Gestione Tabella &Moduli Orari"))));
  // Fatal, because front() on the next lines needs a message to be there.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text, shell::Messaggio_Errore_Apertura_Data_Base);
  EXPECT_EQ(host().messages().front().style, mb::OkOnly);
  EXPECT_TRUE(host().openForms().empty());

  // The program goes on: another attendance window opens from its entry, and the same entry again
  // tells the same.
  menu.Esegui(voce(QStringLiteral("Gestione Tabella &Giustificativi")));
  ASSERT_EQ(host().openForms().size(), 1u);
  EXPECT_EQ(host().openForms().front()->name(), QStringLiteral("QVORTPRE"));
  host().answerMessage(mb::Ok, shell::Messaggio_Errore_Apertura_Data_Base);
  menu.Esegui(voce(QStringLiteral("Gestione Tabella &Moduli Orari")));
  // One more message and the same single window: the second failure leaves the justification
  // window open and adds none of its own.
  EXPECT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().openForms().size(), 1u);
}

}  // namespace prova_presenze
