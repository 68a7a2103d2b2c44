// The payment-slips dialog driven as a person would: opening, saving through the funds, the
// messages of a slip that cannot be saved, the lists, the walk between slips, the deletion of the
// month's slips and the default accounts.

#include "returns/dma/vers_qz2.h"

#include "../dma_modello/tabelle_prova.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace returns::dma;
namespace mb = platform::mb;

// March 2012 of institute 0001, with the month's totals of the three funds.
const QString kChiave = QStringLiteral("0001201203   1500,25       300      20,5");
// Shown when the dialog is closed and the month has no slip. A test that ends so must queue its
// answer.
const QString kNessuna = QStringLiteral("Attenzione, non è stata inserita nessuna distinta di versamento");

// Opens the dialog on the month of kChiave and lets a script play the person.
class DialogoVersQZ2 : public support::TestConAmbiente {
 protected:
  // The answers to the messages must be queued before this call, since opening, script and closing
  // all happen inside it. A script that leaves the dialog open has it closed with CmdOK, which
  // brings the message on missing slips if none is stored.
  void apri(const std::function<void(VersQZ2&)>& script) {
    host().onModal<VersQZ2>(QStringLiteral("VersQZ2"), [&](VersQZ2& d) {
      EXPECT_EQ(d.caption(), QStringLiteral("Inserimento/Variazione Distinte di Versamento"));
      script(d);
      if (d.isLoaded()) d.CmdOK.click();
    });
    Apri_VersQZ2(ambiente(), kChiave);
  }
  // The focus comes first so that leaving the former field applies its rules; some of them rewrite
  // what was typed.
  static void scrivi(platform::TextBox& campo, const QString& testo) {
    ASSERT_TRUE(campo.focus());
    ASSERT_TRUE(campo.edit(testo));
  }
  // The person fills the slip on the screen: period, date, account and the fund's amount.
  static void compila(VersQZ2& d, const char* importo) {
    scrivi(d.Z2_1(z2::Periodo), QStringLiteral("032012"));
    scrivi(d.Z2_1(z2::Data), QStringLiteral("16042012"));
    scrivi(d.Z2_1(z2::Conto), QStringLiteral("CC-4455"));
    // The chosen fund decides which amount is enabled, so the same call fills a slip of any of the
    // three funds. The payment mode and the reference are left as the dialog set them.
    for (const int i : {z2::Inpdap, z2::Tfr, z2::Credito})
      if (d.Z2_1(i).enabled()) scrivi(d.Z2_1(i), QString::fromLatin1(importo));
  }
  QStringList righe() { return dma_prova::righe(ambiente(), QStringLiteral("t")); }
  // The stored value of field `campo` of slip `numero`; "-" when it has no row.
  QString memorizzato(const char* numero, const char* campo) {
    const QString fine = QStringLiteral(";") + QString::fromLatin1(numero) +
                         QStringLiteral(";0010;0014;0001;") + QString::fromLatin1(campo) + QLatin1Char(';');
    for (const QString& r : righe())
      if (r.contains(fine)) return r.mid(r.indexOf(fine) + fine.size());
    return QStringLiteral("-");
  }
};

// Checks what the dialog proposes by itself and what is stored when the person adds only period,
// date, account and amount.
TEST_F(DialogoVersQZ2, OpeningWithNoSlipAndSavingWithoutTouchingTheModeList) {
  apri([&](VersQZ2& d) {
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Tot.text(), QStringLiteral("0"));
    EXPECT_TRUE(d.Cassa(0).value());
    EXPECT_EQ(d.Z2_1(z2::Cassa).text(), QStringLiteral("1"));
    EXPECT_EQ(d.Tv.text(), QStringLiteral("31-Versamenti da Z1"));
    EXPECT_EQ(d.Mp.text(), QStringLiteral("3-Banca"));
    // The code field, not the text shown in the list, is what a save stores; it takes its value
    // from the list once the person chooses there and moves on.
    EXPECT_EQ(d.Z2_1(z2::Modo).text(), QStringLiteral("2"));
    EXPECT_EQ(d.Z2_1(z2::Tipo).text(), QStringLiteral("31"));
    // The first fund is chosen at opening, so its amount is open and that of the second fund is
    // not.
    EXPECT_TRUE(d.Z2_1(z2::Inpdap).enabled());
    EXPECT_FALSE(d.Z2_1(z2::Tfr).enabled());
    EXPECT_FALSE(d.Lista_Conti.enabled());
    // The code of the payment type is kept in a hidden field, and the person sees the list Tv.
    EXPECT_FALSE(d.Z2_1(z2::Tipo).visible());
    compila(d, "1500,25");
    d.Salva.click();
    EXPECT_TRUE(host().messages().empty());
  });
  EXPECT_EQ(memorizzato("0001", "0050"), QStringLiteral("2"));
  EXPECT_EQ(memorizzato("0001", "0030"), QStringLiteral("31"));
  // The period has no day of its own and is stored with the first of its month.
  EXPECT_EQ(memorizzato("0001", "0020"), QStringLiteral("01/03/2012"));
  EXPECT_EQ(memorizzato("0001", "0040"), QStringLiteral("16/04/2012"));
  EXPECT_EQ(memorizzato("0001", "0080"), QStringLiteral("1500,25"));
  // The reference was left empty, so it has no row at all, not an empty one.
  EXPECT_EQ(memorizzato("0001", "0070"), QStringLiteral("-"));
}

// After a save the dialog offers a new slip with the next number and the next fund, starting again
// from the first after the third. Opening it again shows the last slip stored.
TEST_F(DialogoVersQZ2, SavingMovesThroughTheFundsAndReopeningShowsTheLastSlip) {
  apri([&](VersQZ2& d) {
    struct Passo {
      int fondo;
      const char* numero;
    };
    // The buttons 0, 1 and 2 are stored as the fund codes 1, 7 and 9, and the amounts go to fields
    // 0080, 0170 and 0185.
    for (const Passo& p : {Passo{0, "0001"}, Passo{1, "0002"}, Passo{2, "0003"}}) {
      SCOPED_TRACE(p.numero);
      EXPECT_TRUE(d.Cassa(p.fondo).value());
      EXPECT_EQ(d.N_Dis.text(), QString::fromLatin1(p.numero));
      compila(d, "100");
      d.Salva.click();
      // The focus returns to the period, ready for the next slip.
      EXPECT_TRUE(d.Z2_1(z2::Periodo).hasFocus());
    }
    EXPECT_TRUE(d.Cassa(0).value());
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0004"));
    // The number is that of the slip being entered, the total counts the stored ones: 0004 is on
    // the screen and 3 are saved. Closing now drops the empty fourth slip.
    EXPECT_EQ(d.Tot.text(), QStringLiteral("3"));
    EXPECT_EQ(d.Z2_1(z2::Periodo).text(), QStringLiteral("032012"));  // filled on entering
  });
  EXPECT_EQ(memorizzato("0002", "0010"), QStringLiteral("7"));
  EXPECT_EQ(memorizzato("0002", "0170"), QStringLiteral("100"));
  EXPECT_EQ(memorizzato("0003", "0185"), QStringLiteral("100"));
  // The second opening reads everything from the table again, so it shows what was really stored.
  apri([&](VersQZ2& d) {
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0003"));
    EXPECT_EQ(d.Tot.text(), QStringLiteral("3"));
    EXPECT_TRUE(d.Cassa(2).value());
    EXPECT_EQ(d.Z2_1(z2::Credito).text(), QStringLiteral("100"));
    EXPECT_EQ(d.Z2_1(z2::Data).text(), QStringLiteral("16042012"));
    // Walking: the last slip again with a beep, back to the first, and a beep before it.
    const int beeps = host().beeps();
    d.Avanti.click();
    EXPECT_EQ(host().beeps(), beeps + 1);
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0003"));
    d.Indietro.click();
    d.Indietro.click();
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_TRUE(d.Cassa(0).value());
    EXPECT_EQ(d.Z2_1(z2::Inpdap).text(), QStringLiteral("100"));
    d.Indietro.click();
    EXPECT_EQ(host().beeps(), beeps + 2);
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
  });
}

// Editing a stored slip rewrites its rows, so a field emptied on the screen must lose its row
// while the others keep theirs.
TEST_F(DialogoVersQZ2, AnEditedSlipKeepsNoRowOfAFieldEmptied) {
  apri([&](VersQZ2& d) {
    compila(d, "100");
    scrivi(d.Z2_1(z2::Ruolo), QStringLiteral("77"));
    // Position 12 is stored under 0280; it is the control value that must survive the second save.
    scrivi(d.Z2_1(12), QStringLiteral("5"));
    d.Salva.click();
    // The save has moved on to a new slip, so the stored one has to be called back before it is
    // changed.
    d.Indietro.click();
    EXPECT_EQ(d.Z2_1(z2::Ruolo).text(), QStringLiteral("77"));
    scrivi(d.Z2_1(z2::Ruolo), QString());
    d.Salva.click();
  });
  EXPECT_EQ(memorizzato("0001", "0260"), QStringLiteral("-"));
  EXPECT_EQ(memorizzato("0001", "0280"), QStringLiteral("5"));
}

// A save that the database refuses: its message, the slip still on the screen as typed, and
// nothing of the stored slip changed.
TEST_F(DialogoVersQZ2, AFailedSaveKeepsTheSlipOnTheScreen) {
  apri([&](VersQZ2& d) {
    compila(d, "100");
    d.Salva.click();
    d.Indietro.click();
    const QStringList salvate = righe();
    // Set only now, after the first save, so that there is a stored slip to compare with. It
    // refuses the row of the roll number.
    ASSERT_TRUE(dma_prova::trigger(ambiente(), QStringLiteral("no_ruolo"), QStringLiteral("BEFORE INSERT"),
                                   QStringLiteral("tb_sti_st_mod_t"),
                                   QStringLiteral("NEW.fs_stt_scam = '0260'")));
    // A field that the database would accept is changed too: if the save were done in part, 200
    // would be found in the table.
    scrivi(d.Z2_1(z2::Inpdap), QStringLiteral("200"));
    scrivi(d.Z2_1(z2::Ruolo), QStringLiteral("42"));
    host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore nella Sub Salva_Distinta. "
                                                "L'elaboraz.ne riprende dal campo successivo:"));
    d.Salva.click();
    ASSERT_EQ(host().messages().size(), 1u);
    EXPECT_EQ(host().messages().front().style, mb::Critical);
    // After a good save the number would be 0002. Staying on 0001 with the typed values lets the
    // person correct and try again.
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Tot.text(), QStringLiteral("1"));
    EXPECT_EQ(d.Z2_1(z2::Inpdap).text(), QStringLiteral("200"));
    EXPECT_EQ(d.Z2_1(z2::Ruolo).text(), QStringLiteral("42"));
    EXPECT_EQ(righe(), salvate);
  });
  EXPECT_EQ(memorizzato("0001", "0080"), QStringLiteral("100"));
  EXPECT_EQ(memorizzato("0001", "0260"), QStringLiteral("-"));
}

// Each case starts from a complete slip and spoils one thing, so the message and the focus belong
// to that field alone.
TEST_F(DialogoVersQZ2, RequiredFieldsAndAmounts) {
  struct Caso {
    const char* nome;
    std::function<void(VersQZ2&)> prepara;
    const char* messaggio;
    std::function<platform::Control&(VersQZ2&)> fuoco;
  };
  const Caso casi[] = {
      {"no period", [](VersQZ2& d) { d.Z2_1(z2::Periodo).setText(QString()); },
       "Occorre compilare il campo <Periodo>",
       [](VersQZ2& d) -> platform::Control& { return d.Z2_1(z2::Periodo); }},
      {"no type", [](VersQZ2& d) { d.Z2_1(z2::Tipo).setText(QString()); },
       "Occorre compilare il campo <Tipologia del versamento>",
       [](VersQZ2& d) -> platform::Control& { return d.Tv; }},
      {"no date", [](VersQZ2& d) { d.Z2_1(z2::Data).setText(QString()); },
       "Occorre compilare il campo <Data del versamento>",
       [](VersQZ2& d) -> platform::Control& { return d.Z2_1(z2::Data); }},
      {"no mode", [](VersQZ2& d) { d.Z2_1(z2::Modo).setText(QString()); },
       "Occorre compilare il campo <Modalità pagamento>",
       [](VersQZ2& d) -> platform::Control& { return d.Mp; }},
      {"no account", [](VersQZ2& d) { scrivi(d.Z2_1(z2::Conto), QStringLiteral("  ")); },
       "Occorre compilare il campo <Riferimento del conto corrente>",
       [](VersQZ2& d) -> platform::Control& { return d.Z2_1(z2::Conto); }},
      {"treasury without a receipt",
       [](VersQZ2& d) {
         // Choosing in the list is not enough: the mode's code changes when the list loses the
         // focus, which the next line brings about.
         d.Mp.choose(0);
         d.Z2_1(z2::Conto).focus();
       },
       "Occorre compilare il campo <Riferimento del Pagamento>",
       [](VersQZ2& d) -> platform::Control& { return d.Z2_1(z2::Riferimento); }},
      {"no fund", [](VersQZ2& d) { d.Z2_1(z2::Cassa).setText(QString()); },
       "Occorre compilare i campi obbligatori", [](VersQZ2& d) -> platform::Control& { return d.Tv; }},
      {"only a roll number",
       [](VersQZ2& d) {
         // Neither a zero nor the roll number counts as an amount, so the slip is refused although
         // two numeric fields are filled.
         scrivi(d.Z2_1(z2::Inpdap), QStringLiteral("0"));
         scrivi(d.Z2_1(z2::Ruolo), QStringLiteral("12"));
       },
       "Occorre compilare almeno un campo numerico",
       [](VersQZ2& d) -> platform::Control& { return d.Z2_1(11); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Two answers in the order of the messages: the refusal when saving, then the one on closing,
    // since nothing was stored.
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    host().answerMessage(mb::Ok, kNessuna);
    apri([&](VersQZ2& d) {
      compila(d, "100");
      c.prepara(d);
      d.Salva.click();
      EXPECT_TRUE(c.fuoco(d).hasFocus());
      EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    });
    // Nothing may be stored, and the next case relies on it: it expects to open on slip 0001
    // again.
    EXPECT_TRUE(righe().isEmpty());
    ASSERT_GE(host().messages().size(), 2u);
    // The last message is the one on closing, so the refusal is the one before it.
    const auto& m = host().messages()[host().messages().size() - 2];
    EXPECT_EQ(m.text, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(m.title, VersQZ2::Titolo);
  }
  // A receipt number is required for the treasury only.
  apri([&](VersQZ2& d) {
    compila(d, "100");
    d.Mp.choose(1);
    d.Salva.click();
  });
  EXPECT_EQ(memorizzato("0001", "0050"), QStringLiteral("2"));
}

// The rules run when the focus leaves a field, so each case writes, moves away and reads again.
TEST_F(DialogoVersQZ2, TheFieldsRulesWhenTheyAreLeft) {
  // Queued in the order in which they come: the refused payment type during the script, then the
  // closing without a slip.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice selezionato non è al momento utilizzabile"));
  host().answerMessage(mb::Ok, kNessuna);
  apri([&](VersQZ2& d) {
    struct Caso {
      int campo;
      const char* scritto;
      const char* atteso;
    };
    // A missing first zero is added: 52013 becomes 052013. A month 13, the period 122004 and an
    // empty period give way to the month of the key, 032012. An impossible date becomes the first
    // day of the following month, 01042012, even when a valid date was there before it; 29022012
    // stays because 2012 is a leap year.
    const Caso casi[] = {
        {z2::Periodo, "52013", "052013"},   {z2::Periodo, "132013", "032012"},
        {z2::Periodo, "122004", "032012"},  {z2::Periodo, "", "032012"},
        {z2::Data, "7062013", "07062013"},  {z2::Data, "32012013", "01042012"},
        {z2::Data, "31022013", "01042012"}, {z2::Data, "29022012", "29022012"},
        {z2::Conto, " IT 12 ", "IT 12"},
    };
    for (const Caso& c : casi) {
      SCOPED_TRACE(c.scritto);
      scrivi(d.Z2_1(c.campo), QString::fromLatin1(c.scritto));
      // The reference is a neutral place to move to, since no case writes in it.
      d.Z2_1(z2::Riferimento).focus();
      EXPECT_EQ(d.Z2_1(c.campo).text(), QString::fromLatin1(c.atteso));
    }
    // The last valid date comes back into an empty date field.
    scrivi(d.Z2_1(z2::Data), QString());
    d.Z2_1(z2::Riferimento).focus();
    d.Z2_1(z2::Data).setText(QString());
    d.Z2_1(z2::Data).focus();
    EXPECT_EQ(d.Z2_1(z2::Data).text(), QStringLiteral("29022012"));
    // Two commas: emptied with a beep, the focus kept.
    const int beeps = host().beeps();
    scrivi(d.Z2_1(z2::Inpdap), QStringLiteral("1,2,3"));
    // The focus is sent to another field and must come back, because the amount was refused.
    d.Z2_1(12).focus();
    EXPECT_EQ(d.Z2_1(z2::Inpdap).text(), QString());
    EXPECT_TRUE(d.Z2_1(z2::Inpdap).hasFocus());
    EXPECT_EQ(host().beeps(), beeps + 1);
    // The payment types: a refused one keeps the code, a free one gives its code.
    d.Tv.choose(14);
    d.Z2_1(z2::Conto).focus();
    EXPECT_TRUE(d.Tv.hasFocus());
    EXPECT_EQ(d.Z2_1(z2::Tipo).text(), QStringLiteral("31"));
    d.Tv.choose(18);
    d.Z2_1(z2::Conto).focus();
    EXPECT_EQ(d.Z2_1(z2::Tipo).text(), QStringLiteral("34"));
  });
}

// Leaving the mode list copies the matching default account of the chosen fund into the slip. Only
// the second fund gets accounts here, a treasury one and an IBAN, with no postal one.
TEST_F(DialogoVersQZ2, TheModeListFillsTheAccountFromTheDefaultAccounts) {
  platform::ini::writeString(
      shell::File_Ini_Condiviso(ambiente()), Sezione_Conti_Predefiniti, QStringLiteral("Contr_TFR"),
      Valore_Conti({QStringLiteral("T-7"), QString(), QStringLiteral("IT60X0542811101000000123456")}));
  host().answerMessage(mb::Ok, kNessuna);
  apri([&](VersQZ2& d) {
    // The fund comes first, because the accounts and the total that follow are those of the chosen
    // fund.
    d.Cassa(1).click();
    scrivi(d.Z2_1(z2::Conto), QStringLiteral("a mano"));
    d.Mp.choose(1);  // no postal account: what was typed stays
    d.Z2_1(z2::Riferimento).focus();
    EXPECT_EQ(d.Z2_1(z2::Conto).text(), QStringLiteral("a mano"));
    d.Mp.choose(2);
    // The account changes when the list is left, so the focus has to move before it is read.
    d.Z2_1(z2::Riferimento).focus();
    EXPECT_EQ(d.Z2_1(z2::Conto).text(), QStringLiteral("IT60X0542811101000000123456"));
    d.Mp.choose(0);
    d.Z2_1(z2::Riferimento).focus();
    EXPECT_EQ(d.Z2_1(z2::Conto).text(), QStringLiteral("T-7"));
    EXPECT_EQ(d.Z2_1(z2::Modo).text(), QStringLiteral("1"));
    // The fund's total of the month.
    d.Leggi.click();
    EXPECT_EQ(d.Z2_1(z2::Tfr).text(), QStringLiteral("300"));
  });
}

// The question is answered first with no and then with yes on the same data, so that the rows can
// be compared before and after.
TEST_F(DialogoVersQZ2, DeletingTheMonthsSlipsAnsweredNoAndYes) {
  apri([&](VersQZ2& d) {
    compila(d, "100");
    d.Salva.click();
    // The second slip falls to the second fund, so its 200 is the amount on the screen when the
    // dialog opens again.
    compila(d, "200");
    d.Salva.click();
  });
  // A row of another group for the same month, which the deletion must leave alone.
  dma_prova::inserisci(
      ambiente(), QStringLiteral("t"),
      QStringLiteral("0001;0001;2005;2012;03;0001;0001;0010;0013;0001;0001;Z1").split(QLatin1Char(';')));
  const QStringList prima = righe();
  host().answerMessage(mb::No, QStringLiteral("Vuoi cancellare tutte le distinte di pagamento del mese ?"));
  apri([&](VersQZ2& d) {
    d.Azzera.click();
    // Answered with no, the dialog stays on the last slip and the table is as before.
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0002"));
  });
  EXPECT_EQ(righe(), prima);
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi cancellare tutte le distinte di pagamento del mese ?"));
  host().answerMessage(mb::Ok, kNessuna);
  apri([&](VersQZ2& d) {
    d.Azzera.click();
    // Answered with yes, it starts again from an empty slip 0001, and the 200 that was on the
    // screen is gone as well.
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Tot.text(), QStringLiteral("0"));
    EXPECT_EQ(d.Z2_1(z2::Tfr).text(), QString());
    EXPECT_TRUE(d.Z2_1(z2::Periodo).hasFocus());
    // With no slip, walking on beeps twice and ends on an empty slip without a fund.
    const int beeps = host().beeps();
    d.Avanti.click();
    EXPECT_EQ(host().beeps(), beeps + 2);
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Z2_1(z2::Cassa).text(), QString());
  });
  // What is left is the row inserted by hand; both slips are gone.
  EXPECT_EQ(righe(), QStringList{QStringLiteral("0001;0001;2005;2012;03;0001;0001;0010;0013;0001;0001;Z1")});
  EXPECT_EQ(host().messages().back().text, kNessuna);
}

// The default accounts are locked until Varia_conti is pressed. Saving them stores no slip, which
// is why the message on closing still comes.
TEST_F(DialogoVersQZ2, TheDefaultAccountsAreKeptWhenSaved) {
  host().answerMessage(mb::Ok, kNessuna);
  apri([&](VersQZ2& d) {
    EXPECT_FALSE(d.Iban(1).enabled());
    d.Varia_conti.click();
    EXPECT_TRUE(d.Iban(1).enabled());
    EXPECT_TRUE(d.Cmd_Salva.enabled());
    // These boxes are counted from 1: number 1 is the fund of Contr_INPDAP and number 3 that of
    // Contr_FC.
    scrivi(d.Iban(1), QStringLiteral("IT60X0542811101000000123456"));
    scrivi(d.Ccp(3), QStringLiteral("99"));
    d.Cmd_Salva.click();
  });
  const QString file = shell::File_Ini_Condiviso(ambiente());
  // The two accounts left empty still take their ten blanks each, which keeps the IBAN in its
  // column.
  EXPECT_EQ(
      platform::ini::readString(file, Sezione_Conti_Predefiniti, QStringLiteral("Contr_INPDAP")),
      QLatin1Char('|') + QString(20, QLatin1Char(' ')) + QStringLiteral("IT60X0542811101000000123456|"));
  // After the bar come ten blanks for the treasury account, then 99 in the postal column. The 35
  // blanks are the eight left of that column and the 27 of the missing IBAN.
  EXPECT_EQ(platform::ini::readString(file, Sezione_Conti_Predefiniti, QStringLiteral("Contr_FC")),
            QStringLiteral("|          99") + QString(35, QLatin1Char(' ')) + QLatin1Char('|'));
}

}  // namespace
