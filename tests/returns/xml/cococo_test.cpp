// The additional-information dialog, driven as a person would for each caller code.

#include "returns/monthly/cococo.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace cococo_test {

using namespace returns::monthly;
namespace mb = platform::mb;

class DialogoCococo : public support::TestConAmbiente {
 protected:
  // Shows the dialog with `modo`, label and text; `script` plays the person.
  QString apri(int modo, const QString& testo, const std::function<void(Cococo&)>& script,
               const QString& etichetta = QStringLiteral("00000911-VERDI LUCA"), int anno = 2009) {
    // Testo carries the record both ways: the dialog fills its fields from it and writes the
    // outcome back into it.
    Scambio_Dialogo_Cococo s{etichetta, testo, anno};
    // The handler has to be in place before Apri_Cococo, which shows the dialog modally and
    // returns once the script has closed it. Capturing the script by reference works because it
    // outlives that call.
    host().onModal<Cococo>(QStringLiteral("Cococo"), [&](Cococo& d) {
      // Kept in the fixture because the dialog is out of reach once apri returns; taken before the
      // script runs, so it is the caption as first shown.
      ultimaCaption = d.caption();
      script(d);
    });
    Apri_Cococo(ambiente(), modo, s);
    return s.Testo;
  }
  // The person types `testo` over the field and leaves it for `dopo`.
  static void scrivi(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    // The checks and the padding of a field belong to leaving it, so setting the text alone is not
    // enough: focus has to come in, the text change, and focus move on to another control.
    ASSERT_TRUE(campo.focus());
    campo.edit(testo);
    dopo.focus();
  }
  // Stores a row of rates in the shared ini under the year's section and key. It has to run before
  // the dialog is opened to have an effect on it. The row is eight rates of four digits followed
  // by the year they belong to, 36 characters in all.
  void aliquote(int anno, const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_Dm10(anno),
                               returns::Chiave_Aliquote_Cococo(anno), valore);
  }
  QString ultimaCaption;
};

// The 27 characters are two codes of two, a three-character insurance code left blank here, and
// two dates of ten: 2 + 2 + 3 + 10 + 10. A rate of four may follow, which makes 31.
const QString kRecord27 = QStringLiteral("1105   01/03/200931/03/2009");

// With no stored row, the built-in rates of the year decide what is accepted and what the hint
// shows.
TEST_F(DialogoCococo, CollaboratoreSenzaAliquoteDellAnnoUsaQuelleDellAnno) {
  host().answerMessage(mb::Ok, QStringLiteral("L'aliquota contributiva indicata non è ammessa"));
  const QString r = apri(Cococo_Collaboratore, kRecord27, [](Cococo& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Integrazione Notizie Den.EMens Estranei Amm.ne"));
    EXPECT_EQ(d.Co_Not(0).text(), QStringLiteral("11"));
    EXPECT_EQ(d.Co_Not(1).text(), QStringLiteral("05"));
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("01/03/2009"));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("31/03/2009"));
    EXPECT_FALSE(d.Frm_D.enabled());
    // Rebuilds the hint from the first 32 characters, which are the eight rates, putting a dash
    // after each group of four. The four digits of the year that end the row must stay out of it.
    EXPECT_EQ(d.Co_Not(2).hint(),
              QStringLiteral("Aliquote ammesse:") +
                  returns::Aliquote_Predefinite(2009).left(32).replace(
                      QRegularExpression(QStringLiteral("(\\d{4})")), QStringLiteral("\\1-")));
    scrivi(d.Co_Not(2), QStringLiteral("9999"), d.Co_Not(0));
    EXPECT_FALSE(d.confermato());
    d.CmdOK.click();
    // A rate outside the row stops OK: the dialog stays open and the focus goes back to the rate,
    // ready to be corrected.
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.Co_Not(2).hasFocus());
    // Position 8 with length 4 is the third rate of the row. It needs no other insurance, so the
    // code field stays disabled and its three blanks return unchanged.
    scrivi(d.Co_Not(2), returns::Aliquote_Predefinite(2009).mid(8, 4), d.Co_Not(0));
    EXPECT_FALSE(d.Co_Not(3).enabled());
    d.CmdOK.click();
  });
  EXPECT_EQ(r, QStringLiteral("1105   01/03/200931/03/2009") + returns::Aliquote_Predefinite(2009).mid(8, 4));
  EXPECT_EQ(r.size(), 31);
}

TEST_F(DialogoCococo, CollaboratoreAliquoteMemorizzateEAltraAssicurazione) {
  // Eight rates, 2400 twice and 3372 six times, then 2009. The closing year matches the year of
  // the return, so this row replaces the built-in one.
  aliquote(2009, QStringLiteral("240024003372337233723372337233722009"));
  host().answerMessage(mb::Ok, QStringLiteral("E' obbligatorio indicare il codice dell'altra Assicurazione"));
  const QString r = apri(Cococo_Collaboratore, kRecord27 + QStringLiteral("2400"), [this](Cococo& d) {
    // Rate 2400 calls for the code of the other insurance, so the field is already open when the
    // record is loaded.
    EXPECT_TRUE(d.Co_Not(3).enabled());
    d.CmdOK.click();
    EXPECT_TRUE(d.Co_Not(3).hasFocus());
    // Leaving the field pads the code with zeros to its width: "2" becomes "002", and the "5"
    // typed below goes back as "05". The record is cut by position, so a short value would shift
    // everything after it.
    scrivi(d.Co_Not(3), QStringLiteral("2"), d.Co_Not(0));
    EXPECT_EQ(d.Co_Not(3).text(), QStringLiteral("002"));
    scrivi(d.Co_Not(1), QStringLiteral("5"), d.Co_Not(0));
    d.CmdOK.click();
  });
  EXPECT_EQ(r, QStringLiteral("1105002") + QStringLiteral("01/03/200931/03/2009") + QStringLiteral("2400"));
  // Rates of another year stored under the key: the built-in rates of the return's year stand, and
  // a rate of the stored row is refused; the close box leaves the record as handed in.
  aliquote(2010, QStringLiteral("111122223333444455556666777788882009"));
  host().answerMessage(mb::Ok, QStringLiteral("L'aliquota contributiva indicata non è ammessa"));
  // The row stored for 2010 ends in 2009 and is therefore ignored. Its first rate, 1111, is handed
  // in with the record to show that OK refuses it.
  const QString r2 = apri(
      Cococo_Collaboratore, kRecord27 + QStringLiteral("1111"),
      [](Cococo& d) {
        EXPECT_EQ(d.Aliquote_Ammesse()[0], returns::Aliquote_Predefinite(2010).left(4));
        d.CmdOK.click();
        EXPECT_TRUE(d.isLoaded());
        d.clickCloseBox();
      },
      QStringLiteral("00000911-VERDI LUCA"), 2010);
  EXPECT_EQ(r2, kRecord27 + QStringLiteral("1111"));
}

// The record starts with one character for Co_Not(4) and two for the days, then four blanks and
// the two dates. Dates present mean the service was found, so the frames stay closed and only the
// days, "26", come back.
TEST_F(DialogoCococo, SupplenteConServizioTrovato) {
  const QString r = apri(Cococo_Supplente, QStringLiteral("426    01/03/200931/03/2009"), [](Cococo& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Integrazione Notizie Den.EMens Supplenti"));
    EXPECT_FALSE(d.Frm_G.enabled());
    EXPECT_FALSE(d.Frm_C.enabled());
    EXPECT_FALSE(d.Co_Not(4).enabled());
    EXPECT_EQ(d.Co_Not(4).text(), QStringLiteral("4"));
    EXPECT_EQ(d.Co_Not(5).text(), QStringLiteral("26"));
    EXPECT_EQ(d.Servizio_Non_Rilevato(), 0);
    d.CmdOK.click();
  });
  EXPECT_EQ(r, QStringLiteral("26"));
}

// Without dates in the record the dialog warns as it opens, sets Servizio_Non_Rilevato to 1 and
// opens the date frame. The person must then give the period, and it is returned behind the days.
TEST_F(DialogoCococo, SupplenteSenzaServizio) {
  host().answerMessage(
      mb::Ok, QStringLiteral("Non è stato rilevato il servizio sulla liquidazione di 00000911-VERDI LUCA"));
  host().answerMessage(mb::Ok, QStringLiteral("a cavallo di due mesi"));
  host().answerMessage(mb::Ok, QStringLiteral("La data finale del servizio non può essere nulla"));
  const QString r = apri(Cococo_Supplente, QStringLiteral("405    "), [](Cococo& d) {
    EXPECT_EQ(d.Servizio_Non_Rilevato(), 1);
    EXPECT_TRUE(d.Frm_G.enabled());
    EXPECT_EQ(d.Dt(0).text(), platform::DateBox::kEmptyText);
    // From 25 March to 5 April spans two months, which is refused with the focus on the start
    // date. An empty end date, tried next, sends the focus to the end date instead.
    scrivi(d.Dt(0), QStringLiteral("25/03/2009"), d.Dt(1));
    scrivi(d.Dt(1), QStringLiteral("05/04/2009"), d.Co_Not(5));
    d.CmdOK.click();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.Dt(0).hasFocus());
    scrivi(d.Dt(0), QStringLiteral("10/03/2009"), d.Dt(1));
    scrivi(d.Dt(1), QString(), d.Co_Not(5));
    d.CmdOK.click();
    EXPECT_TRUE(d.Dt(1).hasFocus());
    scrivi(d.Dt(1), QStringLiteral("20/03/2009"), d.Co_Not(5));
    d.CmdOK.click();
  });
  // The days stay "05" although the period covers eleven: for a substitute the two are not
  // compared.
  EXPECT_EQ(r, QStringLiteral("0510/03/200920/03/2009"));
}

// Closing without OK does not hand the record back whole, as it does for a collaborator. It gives
// the days received, padded from " 7" to "07", and drops the 12 typed since.
TEST_F(DialogoCococo, SupplenteChiusoSenzaOkDaIGiorniRicevuti) {
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato rilevato"));
  const QString r = apri(Cococo_Supplente, QStringLiteral("4 7    "), [](Cococo& d) {
    scrivi(d.Co_Not(5), QStringLiteral("12"), d.Dt(0));
    d.clickCloseBox();
  });
  EXPECT_EQ(r, QStringLiteral("07"));
}

// The label is split at the bar: the name goes to Nome_Coll and the rest to Lb_Periodo. Moving the
// end to 12 March makes twelve days, both ends counted, against ten paid, so OK asks first. After
// Yes the new date is written and the days stay 10.
TEST_F(DialogoCococo, MaternitaDma) {
  host().answerMessage(
      mb::Yes,
      QStringLiteral(
          "I giorni del periodo indicato sono diversi dai giorni retribuiti. Confermi Ugualmente ?"));
  const QString r = apri(
      Cococo_Maternita_Dma, QStringLiteral(" 10    01/03/200910/03/2009"),
      [](Cococo& d) {
        EXPECT_EQ(d.Nome_Coll.caption(), QStringLiteral("00000911-VERDI LUCA"));
        EXPECT_EQ(d.Lb_Periodo.caption(), QStringLiteral(" (SUPPLENZE) Periodo n.1"));
        EXPECT_FALSE(d.Frm_C.visible());
        EXPECT_EQ(d.Label6.caption(), QStringLiteral("Data Inizio Ind. Maternità"));
        EXPECT_EQ(d.Co_Not(5).text(), QStringLiteral("10"));
        scrivi(d.Dt(1), QStringLiteral("12/03/2009"), d.Dt(0));
        d.CmdOK.click();
      },
      QStringLiteral("00000911-VERDI LUCA| (SUPPLENZE) Periodo n.1"));
  EXPECT_EQ(r, QStringLiteral(" 10    01/03/200912/03/2009"));
}

TEST_F(DialogoCococo, MaternitaDmaRifiuti) {
  host().answerMessage(
      mb::Ok, QStringLiteral("La data di fine servizio non può essere nulla. Impossibile proseguire"));
  host().answerMessage(mb::No, QStringLiteral("Confermi Ugualmente"));
  host().answerMessage(mb::Ok, QStringLiteral("Non è consentito rilevare un periodo a cavallo di due mesi"));
  const QString r = apri(
      Cococo_Maternita_Dma, QStringLiteral(" 07    01/03/200907/03/2009"),
      [](Cococo& d) {
        scrivi(d.Dt(1), QString(), d.Dt(0));
        d.CmdOK.click();
        EXPECT_TRUE(d.Dt(1).hasFocus());
        // The first to the eighth of March is eight days against seven paid. Answering No keeps
        // the dialog open and moves the focus to the start date.
        scrivi(d.Dt(1), QStringLiteral("08/03/2009"), d.Dt(0));
        d.CmdOK.click();  // the question, answered No
        EXPECT_TRUE(d.Dt(0).hasFocus());
        // From 28 December to 3 January is exactly seven days, equal to the days paid, so the
        // refusal can only come from the rule against spanning two months. Here the period crosses
        // the year as well.
        scrivi(d.Dt(0), QStringLiteral("28/12/2009"), d.Dt(1));
        scrivi(d.Dt(1), QStringLiteral("03/01/2010"), d.Dt(0));
        d.CmdOK.click();
        EXPECT_TRUE(d.isLoaded());
        d.clickCloseBox();
      },
      QStringLiteral("00000911-VERDI LUCA|X"));
  EXPECT_EQ(r, QStringLiteral(" 07    01/03/200907/03/2009"));
}

TEST_F(DialogoCococo, DateCampiComuni) {
  // A record without dates warns on every opening, so each showing in this test needs its own
  // answer beforehand.
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato rilevato"));
  host().answerMessage(mb::Ok, QStringLiteral("Errore nel formato della Data"));
  apri(Cococo_Supplente, QStringLiteral("4 7"), [](Cococo& d) {
    EXPECT_EQ(d.Dt(0).text(), platform::DateBox::kEmptyText);
    ASSERT_TRUE(d.Dt(0).focus());
    // The letter d fills in the current date. The test expects a fixed day, so that date has to
    // come from the test environment and not from the real clock.
    d.Dt(0).typeKey(QLatin1Char('d'));
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("15/01/2025"));
    // The thirty-first of February can't be a date: leaving the field shows the format error and
    // puts the current date in its place.
    scrivi(d.Dt(1), QStringLiteral("31/02/2009"), d.Dt(0));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("15/01/2025"));
    // Typed in the mask, a slash moves to the month and to the year.
    ASSERT_TRUE(d.Dt(1).focus());
    // While typing, each part stays left-aligned in the mask, giving "1 /3 /2009"; the zeros are
    // added when the focus leaves.
    EXPECT_TRUE(d.Dt(1).type(QStringLiteral("1/3/2009")));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("1 /3 /2009"));
    d.Dt(0).focus();
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("01/03/2009"));
    d.clickCloseBox();
  });
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato rilevato"));
  // A second showing starts from the plain caption again.
  apri(Cococo_Supplente, QStringLiteral("4 7"), [](Cococo& d) { d.clickCloseBox(); });
  EXPECT_EQ(ultimaCaption, QStringLiteral("Integrazione Notizie Den.EMens Supplenti"));
}

}  // namespace cococo_test
}  // namespace

namespace {
namespace cococo_test {

// The weekday digits of the days of a month ("1" Monday to "7" Sunday).
QString settimanaDelMese(int anno, int mese) {
  QString s;
  // Qt numbers the days from 1 for Monday to 7 for Sunday, the same digits needed here. The loop
  // ends when the month changes, which also holds for December. April 2009 gives 30 digits
  // starting with 3, a Wednesday.
  for (QDate d(anno, mese, 1); d.month() == mese; d = d.addDays(1)) s += QString::number(d.dayOfWeek());
  return s;
}

class CalendarioCococo : public DialogoCococo {
 protected:
  // Shows code 5 for April 2009 (30 days; Wednesday 1st) and gives back what the dialog returned.
  Scambio_Dialogo_Cococo mostra(const QString& calendario, const QString& settimana,
                                const std::function<void(Cococo&)>& script, const QString& festivi = {}) {
    Scambio_Dialogo_Cococo s{QStringLiteral("00000911-VERDI LUCA"), QString(), 2009};
    s.Nome_Mese = QStringLiteral("APRILE");
    s.Calendario_Dip = calendario;
    s.Settimana_Dip = settimana;
    s.No_Anzianita_1995 = 1;
    s.Giorni_Settimana_Mese = settimanaDelMese(2009, 4);
    // One character per day, "1" for a holiday and "0" otherwise, so the string must be as long as
    // the month. Without an argument no day is a holiday.
    s.Festivi_Mese = festivi.isEmpty() ? QString(30, QLatin1Char('0')) : festivi;
    host().onModal<Cococo>(QStringLiteral("Cococo"), [&](Cococo& d) { script(d); });
    Apri_Cococo(ambiente(), Cococo_Giorni_Lavorati, s);
    // The whole exchange is returned because OK can change the calendar, the week and the
    // seniority mark together.
    return s;
  }
};

// Days 1-2 out of service, day 15 absent.
const QString kAprile = QStringLiteral("XXSSNSSSSSSNSSASSSNSSSSSSNSSSS");

// The week string holds the kind of working time first and then the days from Monday; here it ends
// at Saturday, so GG_S(7) is empty. In the calendar S is worked, N not worked, A absent and X out
// of service.
TEST_F(CalendarioCococo, CaricaAccettaERipristina) {
  const Scambio_Dialogo_Cococo r = mostra(kAprile, QStringLiteral("PXXXXXX"), [](Cococo& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Integrazione Notizie"));
    EXPECT_TRUE(d.Frm_GG.visible());
    EXPECT_FALSE(d.Frm_G.enabled());
    EXPECT_FALSE(d.Frm_C.visible());
    EXPECT_EQ(d.Lb_Mese.caption(), QStringLiteral("Mese di APRILE"));
    EXPECT_FALSE(d.GG_M(31).visible());
    EXPECT_TRUE(d.GG_M(30).visible());
    // Days out of service are shown blank and can't be edited, yet their X must survive in the
    // calendar handed back, as the final comparison checks.
    EXPECT_FALSE(d.GG_M(1).enabled());
    EXPECT_EQ(d.GG_M(1).text(), QStringLiteral(" "));
    EXPECT_EQ(d.GG_M(15).text(), QStringLiteral("A"));
    EXPECT_EQ(d.GG_S(7).text(), QString());            // no Sunday handed in
    EXPECT_EQ(d.GG_M(5).text(), QStringLiteral("N"));  // Sunday 5 April
    EXPECT_TRUE(d.GG_S(0).enabled());
    EXPECT_TRUE(d.No_anzianita_al_31121995.isTicked());
    // Saturday cleared: every Saturday but the absent one not worked; set again: worked.
    scrivi(d.GG_S(6), QString(), d.GG_S(1));
    // An emptied weekday becomes a blank, not an empty string, which keeps the week string's
    // positions fixed.
    EXPECT_EQ(d.GG_S(6).text(), QStringLiteral(" "));
    EXPECT_EQ(d.GG_M(4).text(), QStringLiteral("N"));
    EXPECT_EQ(d.GG_M(11).text(), QStringLiteral("N"));
    // In the week an x marks a weekday as worked, while the same x typed into a single day means
    // not worked. Setting the weekday again rewrites its days as S.
    scrivi(d.GG_S(6), QStringLiteral("x"), d.GG_S(1));
    EXPECT_EQ(d.GG_M(4).text(), QStringLiteral("S"));
    // Typing in the days: "s" is "S", "x" is "N"; "A" can be changed by hand.
    scrivi(d.GG_M(3), QStringLiteral("x"), d.GG_M(4));
    EXPECT_EQ(d.GG_M(3).text(), QStringLiteral("N"));
    scrivi(d.GG_M(15), QStringLiteral("s"), d.GG_M(4));
    EXPECT_EQ(d.GG_M(15).text(), QStringLiteral("S"));
    // "Ripristina" goes back to what was handed in.
    d.No_anzianita_al_31121995.click();
    d.Cmd_Ripri.click();
    EXPECT_EQ(d.GG_M(3).text(), QStringLiteral("S"));
    EXPECT_EQ(d.GG_M(15).text(), QStringLiteral("A"));
    EXPECT_TRUE(d.No_anzianita_al_31121995.isTicked());
    // These edits come after the restore, so the result must show them and none of the earlier
    // ones. Both letters are raised to capitals.
    scrivi(d.GG_S(0), QStringLiteral("v"), d.GG_S(1));
    scrivi(d.GG_M(3), QStringLiteral("n"), d.GG_M(4));
    d.No_anzianita_al_31121995.click();
    d.CmdOK.click();
  });
  QString atteso = kAprile;
  // Day 3 sits at index 2. Every other day, the absent fifteenth included, has to come back as it
  // was handed in.
  atteso[2] = QLatin1Char('N');
  EXPECT_EQ(r.Calendario_Dip, atteso);
  EXPECT_EQ(r.Settimana_Dip, QStringLiteral("VXXXXXX"));
  EXPECT_EQ(r.No_Anzianita_1995, 0);
}

TEST_F(CalendarioCococo, TempoPienoEFestivi) {
  QString festivi(30, QLatin1Char('0'));
  // Index 12 is day 13. The calendar handed in marks that Monday as worked, but the holiday makes
  // the dialog show N.
  festivi[12] = QLatin1Char('1');  // Monday 13 April 2009
  const Scambio_Dialogo_Cococo r = mostra(
      QStringLiteral("SSSSNSSSSSSNSSSSSSNSSSSSSNSSSS"), QStringLiteral("FXXXXXX "),
      [](Cococo& d) {
        // With F as the kind of working time the field is locked; with P, in the test before, it
        // can be changed.
        EXPECT_FALSE(d.GG_S(0).enabled());
        EXPECT_EQ(d.GG_M(13).text(), QStringLiteral("N"));
        // Changing Monday keeps the holiday not worked.
        scrivi(d.GG_S(1), QString(), d.GG_S(2));
        scrivi(d.GG_S(1), QStringLiteral("X"), d.GG_S(2));
        EXPECT_EQ(d.GG_M(13).text(), QStringLiteral("N"));
        // Setting Monday again brings an ordinary Monday such as the sixth back to worked, while
        // the holiday on the thirteenth stays N.
        EXPECT_EQ(d.GG_M(6).text(), QStringLiteral("S"));
        // The person may still mark it worked.
        scrivi(d.GG_M(13), QStringLiteral("S"), d.GG_M(14));
        d.CmdOK.click();
      },
      festivi);
  // A day marked by hand wins over the holiday when the calendar is written back.
  EXPECT_EQ(r.Calendario_Dip.mid(12, 1), QStringLiteral("S"));
  // The blank in the eighth place stands for a Sunday not worked and must not be trimmed away.
  EXPECT_EQ(r.Settimana_Dip, QStringLiteral("FXXXXXX "));
}

TEST_F(CalendarioCococo, ChiusoSenzaOkLasciaIValori) {
  const Scambio_Dialogo_Cococo r = mostra(kAprile, QStringLiteral("PXXXXXX"), [](Cococo& d) {
    scrivi(d.GG_M(3), QStringLiteral("N"), d.GG_M(4));
    d.clickCloseBox();
  });
  // The close box drops the edit to day 3, because the exchange is written on OK and not while
  // typing.
  EXPECT_EQ(r.Calendario_Dip, kAprile);
  EXPECT_EQ(r.No_Anzianita_1995, 1);
}

}  // namespace cococo_test
}  // namespace

namespace {
namespace cococo_test {

class PeriodoV1 : public DialogoCococo {
 protected:
  // Adds a service for employee 00000911, the number that opens the label passed by mostra. A null
  // end date or type of appointment is stored as a database Null, which the search treats
  // differently from a value.
  void servizio(const char* prog, const char* da, const char* a, const char* scuola = "PGIC90100X",
                const char* cat = "N01") {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                       "fs_scol_sc_serv, fs_scol_cat) VALUES ('00000911', ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(prog), QString::fromLatin1(da),
         a ? QVariant(QString::fromLatin1(a)) : QVariant(), QString::fromLatin1(scuola),
         cat ? QVariant(QString::fromLatin1(cat)) : QVariant()});
  }
  // After the bar the label carries the structure code, which decides how the search period is
  // set. The record is the settlement month, seven characters, and two empty dates of ten.
  // Valore_Lista strings together the ten-character codes of the schools whose services count.
  QString mostra(const char* struttura, const std::function<void(Cococo&)>& script) {
    Scambio_Dialogo_Cococo s{QStringLiteral("00000911-VERDI LUCA - QUADRO V1|") +
                                 QString::fromLatin1(struttura) + QStringLiteral("-ARRETRATI"),
                             QStringLiteral("03/2010  /  /      /  /    "), 2010};
    s.Valore_Lista = QStringLiteral("PGIC90100XPGEE90101Q");
    host().onModal<Cococo>(QStringLiteral("Cococo"), [&](Cococo& d) { script(d); });
    Apri_Cococo(ambiente(), Cococo_Periodo_V1, s);
    return s.Testo;
  }
  QString periodoSalvato() {
    return platform::ini::readString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_Dm10(2010),
                                     QStringLiteral("Periodo_Su_V1"));
  }
};

// A structure in the dialog's table brings its own year and months, and the search runs on opening
// without a click. For 9001 the service of February and March 2006 gives 28 + 31 = 59 days.
TEST_F(PeriodoV1, StruttureDellaTabella) {
  servizio("000001", "2006-02-01", "2006-03-31");
  const QString r = mostra("9001", [](Cococo& d) {
    EXPECT_EQ(d.Anno.text(), QStringLiteral("2006"));
    EXPECT_EQ(d.Mese(0).text(), QStringLiteral("01"));
    EXPECT_EQ(d.Mese(1).text(), QStringLiteral("12"));
    EXPECT_TRUE(d.Frm_Per_V1.visible());
    EXPECT_FALSE(d.Frm_C.visible());
    EXPECT_EQ(d.Lb_Periodo.caption(), QStringLiteral("9001-ARRETRATI"));
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("01/02/2006"));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("31/03/2006"));
    EXPECT_EQ(d.Co_Not(5).text(), QStringLiteral("59"));
    d.CmdOK.click();
  });
  // The days take three places, blank-filled on the left, so the record grows from 27 to 30
  // characters.
  EXPECT_EQ(r, QStringLiteral("03/201001/02/200631/03/2006 59"));
  EXPECT_EQ(r.size(), 30);
  // OK also stores the year in the shared ini, where a later showing can pick it up.
  EXPECT_EQ(periodoSalvato(), QStringLiteral("2006"));
  host().answerMessage(mb::Ok, QStringLiteral("Non ci sono servizi nel Periodo selezionato"));
  mostra("9305", [](Cococo& d) {
    EXPECT_EQ(d.Anno.text(), QStringLiteral("2009"));
    EXPECT_EQ(d.Mese(0).text(), QStringLiteral("03"));
    EXPECT_EQ(d.Mese(1).text(), QStringLiteral("03"));
    EXPECT_EQ(d.Dt(0).text(), Cococo::Data_Vuota);
    d.clickCloseBox();
  });
}

// Three services overlap the period, but two are left out: the second is at a school not in
// Valore_Lista and the third has another type of appointment.
TEST_F(PeriodoV1, AltraStrutturaConRicercaERifiuti) {
  servizio("000001", "2008-09-01", "2009-06-30");
  servizio("000002", "2009-02-01", "2009-02-10", "RMIC00000X");
  servizio("000003", "2009-03-01", "2009-03-05", "PGIC90100X", "N05");
  host().answerMessage(mb::Ok, QStringLiteral("non possono essere superiori a 360"));
  host().answerMessage(mb::Ok, QStringLiteral("relativo allo stesso mese di liquidazione"));
  host().answerMessage(
      mb::Ok, QStringLiteral("La data finale del periodo non può essere precedente alla data iniziale"));
  const QString r = mostra("1234", [](Cococo& d) {
    EXPECT_EQ(d.Anno.text(), QString());
    scrivi(d.Anno, QStringLiteral("2009"), d.Mese(0));
    scrivi(d.Mese(0), QStringLiteral("1"), d.Mese(1));
    scrivi(d.Mese(1), QStringLiteral("5"), d.Cat);
    EXPECT_EQ(d.Mese(0).text(), QStringLiteral("01"));
    // The first service runs from September to June and is cut to the months asked for, January to
    // May: 31 + 28 + 31 + 30 + 31 = 151 days.
    d.Cmd_Sc_Per.click();
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("01/01/2009"));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("31/05/2009"));
    EXPECT_EQ(d.Co_Not(5).text(), QStringLiteral("151"));
    // The most allowed is 360 days, so 361 is refused with the focus on the days.
    scrivi(d.Co_Not(5), QStringLiteral("361"), d.Dt(0));
    d.CmdOK.click();
    EXPECT_TRUE(d.Co_Not(5).hasFocus());
    scrivi(d.Co_Not(5), QStringLiteral("20"), d.Dt(0));
    // An end date in March 2010 falls in the settlement month itself, which a period of arrears
    // may not do; the focus goes to the start date.
    scrivi(d.Dt(1), QStringLiteral("10/03/2010"), d.Dt(0));
    d.CmdOK.click();
    EXPECT_TRUE(d.Dt(0).hasFocus());
    scrivi(d.Dt(1), QStringLiteral("01/12/2008"), d.Dt(0));
    d.CmdOK.click();
    EXPECT_TRUE(d.Dt(1).hasFocus());
    // January has 31 days and the field says 20, yet OK accepts it: here the days are not compared
    // with the period.
    scrivi(d.Dt(1), QStringLiteral("31/01/2009"), d.Dt(0));
    d.CmdOK.click();
  });
  EXPECT_EQ(r, QStringLiteral("03/201001/01/200931/01/2009 20"));
  EXPECT_EQ(periodoSalvato(), QStringLiteral("2009"));
  // The next employee of a structure outside the table gets the year confirmed; with every type of
  // appointment the services of the other types count too.
  mostra("1234", [](Cococo& d) {
    EXPECT_EQ(d.Anno.text(), QStringLiteral("2009"));
    scrivi(d.Cat, QString(), d.Mese(0));
    scrivi(d.Mese(0), QStringLiteral("03"), d.Mese(1));
    scrivi(d.Mese(1), QStringLiteral("03"), d.Anno);
    d.Cmd_Sc_Per.click();
    // March now counts 31 days of the first service and 5 of the third. Overlapping services are
    // added up, not merged, which gives 36.
    EXPECT_EQ(d.Co_Not(5).text(), QStringLiteral("36"));
    d.clickCloseBox();
  });
}

// A service without an end runs to the end of the period if it starts inside it. The one begun in
// October 2008 does not pull the start back to January, so the dates shown are those of the second
// service, whose type of appointment is Null and which is still accepted.
TEST_F(PeriodoV1, ServizioSenzaFine) {
  servizio("000001", "2008-10-10", nullptr);
  servizio("000002", "2009-03-15", nullptr, "PGEE90101Q", nullptr);
  mostra("1234", [](Cococo& d) {
    scrivi(d.Anno, QStringLiteral("2009"), d.Mese(0));
    scrivi(d.Mese(0), QStringLiteral("01"), d.Mese(1));
    scrivi(d.Mese(1), QStringLiteral("12"), d.Cat);
    d.Cmd_Sc_Per.click();
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("15/03/2009"));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("31/12/2009"));
    d.clickCloseBox();
  });
}

}  // namespace cococo_test
}  // namespace
