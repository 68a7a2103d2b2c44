// A punch typed by hand: the time field, the save's checks, the duplicate, the balance codes refused
// on an exit, the deletion with its note, and the next free second of a minute.

#include "attendance/punches/digitazione_timbrature.h"
#include "attendance/punches/qvorgelb.h"
#include "output/list_rec.h"
#include "shell/globali.h"

#include "prova_timbrature.h"

#include <QSqlError>
#include <QSqlQuery>

namespace prova_timbrature {

using namespace attendance::gestione;

TEST(OraDigitata, TabellaDeiCasi) {
  const std::pair<const char*, const char*> casi[] = {
      {"", "00:00"},      {"00:00", "00:00"}, {"9", "09:00"},    {"14", "14:00"},  {"930", "09:30"},
      {"0930", "09:30"},  {"12345", "23:45"}, {"0975", "10:00"}, {"2400", "00:01"}, {"2360", "00:01"},
      {"2359", "23:59"},  {" 815 ", "08:15"}, {"09:30", "09:30"},
  };
  for (const auto& [digitato, atteso] : casi)
    EXPECT_EQ(Ora_Digitata(QString::fromLatin1(digitato)), QString::fromLatin1(atteso)) << digitato;
}

class Digitazione : public ProvaTimbrature {
 protected:
  void SetUp() override {
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("00001"));
    timbratura(QStringLiteral("900001"), QDate(2024, 11, 4), ora(QStringLiteral("08:00:00")), QStringLiteral("1"));
    timbratura(QStringLiteral("900001"), QDate(2024, 11, 4), ora(QStringLiteral("10:00:00")), QStringLiteral("0"),
               QStringLiteral("STR"));
    db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, "
                                "fs_ora_vist, fs_ora_flg2) VALUES ('900001', '2024-11-04', '10:00:00.000', "
                                "'Straordinario autorizzato', '1', '0')"));
    auto form = std::make_unique<QVORGELB>(ambiente());
    f = form.get();
    host().showForm(std::move(form));
    f->Cod_In.setText(QStringLiteral("ROSSI M"));
    f->Ricerca.click();
    f->Dt(1).setText(QStringLiteral("01/11/2024"));
    f->Dt(2).setText(QStringLiteral("30/11/2024"));
    f->Dt_In_R = QStringLiteral("20241101");
    f->Dt_Fi_R = QStringLiteral("20241130");
    f->Lista_Dip.setListIndex(-1);
    f->Lista_Dip.choose(0);
  }
  void digita(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    if (testo.isEmpty())
      campo.edit(QString());
    else
      campo.type(testo);
    // A field that refuses its text keeps the focus.
    dopo.focus();
  }
  int punches() { return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'")); }
  QVORGELB* f = nullptr;
};

TEST_F(Digitazione, NuovaTimbraturaControlliEDoppione) {
  ASSERT_EQ(f->List_Cred.listCount(), 2);
  ASSERT_TRUE(f->Nuovo.click());
  // No date.
  host().answerMessage(mb::Ok, QStringLiteral("La Data della Operazione non può essere nulla"));
  ASSERT_TRUE(f->Salva.click());
  EXPECT_TRUE(f->Dt(0).hasFocus());
  digita(f->Dt(0), QStringLiteral("04112024"), f->Ora(0));
  // No time.
  host().answerMessage(mb::Ok, QStringLiteral("L'Ora di timbratura non può essere nulla"));
  ASSERT_TRUE(f->Salva.click());
  EXPECT_TRUE(f->Ora(0).hasFocus());
  digita(f->Ora(0), QStringLiteral("1400"), f->Ora(1));
  EXPECT_EQ(f->Ora(0).text(), QStringLiteral("14:00"));
  // A kind no one knows is refused on leaving: the field emptied keeps the focus.
  digita(f->Ora(1), QStringLiteral("x"), f->Id_Op);
  EXPECT_TRUE(f->Ora(1).hasFocus());
  EXPECT_EQ(f->Ora(1).text(), QString());
  digita(f->Ora(1), QStringLiteral("u"), f->Id_Op);
  EXPECT_EQ(f->Ora(1).text(), QStringLiteral("U"));
  // The balance codes of the parameters are refused on an exit; a code that exists is described.
  host().answerMessage(mb::Ok, QStringLiteral("Il tipo di operazione selezionata non è ammessa sulla lettura dei Badge."));
  digita(f->Id_Op, QStringLiteral("SICL"), f->Salva);
  EXPECT_TRUE(f->Ora(1).hasFocus());
  EXPECT_EQ(f->Id_Op.text(), QString());
  digita(f->Id_Op, QStringLiteral("STR"), f->Salva);
  EXPECT_FALSE(f->Des_Op.caption().isEmpty());
  ASSERT_TRUE(f->Salva.click());
  EXPECT_EQ(host().messages().size(), 3u);  // nothing more than the three refusals
  EXPECT_EQ(punches(), 3);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_bdgdef_eu || '/' || fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = "
                                  "'900001' AND fs_bdgdef_eu LIKE '%*'"))
                .toString(),
            QStringLiteral("0*/STR"));
  EXPECT_EQ(f->List_Cred.listCount(), 3);
  EXPECT_TRUE(f->Dt(0).hasFocus());
  // The same time again: refused.
  digita(f->Dt(0), QStringLiteral("04112024"), f->Ora(0));
  digita(f->Ora(0), QStringLiteral("800"), f->Ora(1));
  digita(f->Ora(1), QStringLiteral("E"), f->Id_Op);
  host().answerMessage(mb::Ok, QStringLiteral("La lettura del <04/11/2024> ora <08:00> è già presente in archivio. "
                                              "Impossibile inserirla di nuovo."));
  ASSERT_TRUE(f->Salva.click());
  EXPECT_EQ(punches(), 3);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("GESTIONE TIMBRATURE"));
}

TEST_F(Digitazione, VariazioneNotaECancellazione) {
  // The exit with its note: the double click shows the note, taken in charge.
  ASSERT_TRUE(f->List_Cred.choose(0));
  EXPECT_EQ(f->Ora(0).text(), QStringLiteral("10:00:00"));
  host().answerMessage(mb::Ok, QStringLiteral("V - Straordinario autorizzato"));
  ASSERT_TRUE(f->List_Cred.dblClickItem(0));
  // Changed into a correction: code "0000", the stored mark kept (none).
  digita(f->Ora(1), QStringLiteral("R"), f->Salva);
  EXPECT_EQ(f->Id_Op.text(), QStringLiteral("0000"));
  ASSERT_TRUE(f->Salva.click());
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_bdgdef_eu || '/' || fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = "
                                  "'900001' AND fs_bdgdef_eu LIKE '2%'"))
                .toString(),
            QStringLiteral("2/0000"));
  EXPECT_TRUE(f->Nuovo.hasFocus());
  // Deleted with its note; first a failure of the note's deletion undoes both.
  ASSERT_TRUE(f->List_Cred.choose(0));
  QSqlQuery q(db().database());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE DELETE ON tb_peo_note_brondal BEGIN SELECT "
                                    "RAISE(ABORT, 'bloccata'); END")))
      << q.lastError().text().toStdString();
  host().answerMessage(mb::Yes, QStringLiteral("Confermi la cancellazione del Record ? "));
  host().answerMessage(mb::Ok, QStringLiteral("Delete_Su_tb_peo_bdgedef"));
  ASSERT_TRUE(f->Rimuovi.click());
  EXPECT_EQ(punches(), 2);
  EXPECT_EQ(f->Ora(0).text(), QStringLiteral("10:00:00"));
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER blocca")));
  host().answerMessage(mb::No, QStringLiteral("Confermi la cancellazione del Record ? "));
  ASSERT_TRUE(f->Rimuovi.click());
  EXPECT_EQ(punches(), 2);
  host().answerMessage(mb::Yes, QStringLiteral("Confermi la cancellazione del Record ? "));
  ASSERT_TRUE(f->Rimuovi.click());
  EXPECT_EQ(punches(), 1);
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_note_brondal WHERE fs_ora_dip_id = '900001'")), 0);
  EXPECT_EQ(f->List_Cred.listCount(), 1);
  EXPECT_TRUE(f->Rimuovi.hasFocus());
}

TEST_F(Digitazione, SecondoLiberoFinoAl59) {
  EXPECT_EQ(Secondo_Libero(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"), QStringLiteral("09:00")),
            QStringLiteral("09:00"));
  EXPECT_EQ(Secondo_Libero(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"), QStringLiteral("08:00")),
            QStringLiteral("08:00:01"));
  for (int s = 1; s <= 59; ++s)
    timbratura(QStringLiteral("900001"), QDate(2024, 11, 4), QDateTime(QDate(1900, 1, 1), QTime(8, 0, s)),
               QStringLiteral("1"));
  EXPECT_FALSE(Secondo_Libero(ambiente(), QStringLiteral("900001"), QStringLiteral("2024-11-04"), QStringLiteral("08:00"))
                   .has_value());
}

TEST_F(Digitazione, TipoDaRimuovere) {
  ASSERT_TRUE(f->Tp_Lav(3).click());
  struct Caso {
    const char* testo;
    const char* tipo;
    bool fuoco;
  };
  for (const Caso& c : {Caso{"t", "4", false}, Caso{"N", "3", false}, Caso{"r", "2", false}, Caso{"", "", false},
                        Caso{"E", "", true}}) {
    digita(f->Ora(2), QString::fromLatin1(c.testo), f->Ricerca);
    EXPECT_EQ(f->Tipo_Da_Rimuovere, QString::fromLatin1(c.tipo)) << c.testo;
    EXPECT_EQ(f->Ora(2).hasFocus(), c.fuoco) << c.testo;
  }
}

}  // namespace prova_timbrature

namespace prova_timbrature {

TEST_F(Digitazione, ListaDeiCodiciConF6) {
  ASSERT_TRUE(f->Nuovo.click());
  digita(f->Ora(1), QStringLiteral("U"), f->Id_Op);
  QString modo;
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    modo = shell::globali(ambiente()).Modo_Chiamata;
    for (int i = 0; i < l.Lista.listCount(); ++i)
      if (l.Lista.list(i).startsWith(QStringLiteral("STR "))) {
        l.Lista.choose(i);
        break;
      }
    l.CmdOk.click();
  });
  ASSERT_TRUE(f->Id_Op.focus());
  f->Id_Op.pressKeyDown(117);
  EXPECT_EQ(modo, QStringLiteral("1"));
  EXPECT_EQ(f->Id_Op.text(), QStringLiteral("STR"));
  EXPECT_FALSE(f->Des_Op.caption().isEmpty());
  EXPECT_FALSE(f->Id_Op.hasFocus());
  // An entry lists the modules of the site (kind 2).
  digita(f->Ora(1), QStringLiteral("E"), f->Id_Op);
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    modo = shell::globali(ambiente()).Modo_Chiamata;
    l.CmdAnnulla.click();
  });
  ASSERT_TRUE(f->Id_Op.focus());
  f->Id_Op.pressKeyDown(117);
  EXPECT_EQ(modo, QStringLiteral("2"));
}

// The click on the label "Codice" opens the same list as F6, but with every code whatever the
// field holds; the code picked fills the field, and is checked as on leaving it when the field had
// the focus.
TEST_F(Digitazione, ListaDeiCodiciDallEtichetta) {
  ASSERT_TRUE(f->Nuovo.click());
  digita(f->Ora(1), QStringLiteral("U"), f->Id_Op);
  digita(f->Id_Op, QStringLiteral("STR"), f->Id_Op);
  QString modo;
  int righe = 0;
  const auto scegli = [&](const QString& codice) {
    host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&, codice](output::List_Rec& l) {
      modo = shell::globali(ambiente()).Modo_Chiamata;
      righe = l.Lista.listCount();
      for (int i = 0; i < l.Lista.listCount(); ++i)
        if (l.Lista.list(i).startsWith(codice + QLatin1Char(' '))) {
          l.Lista.choose(i);
          break;
        }
      l.CmdOk.click();
    });
  };
  // F6 offers the code typed.
  scegli(QStringLiteral("STR"));
  ASSERT_TRUE(f->Id_Op.focus());
  f->Id_Op.pressKeyDown(117);
  EXPECT_EQ(modo, QStringLiteral("1"));
  EXPECT_EQ(righe, 1);
  // The label offers them all.
  scegli(QStringLiteral("104"));
  ASSERT_TRUE(f->Id_Op.focus());
  ASSERT_TRUE(f->Id_Op.clickLabel());
  EXPECT_EQ(modo, QStringLiteral("1"));
  EXPECT_GT(righe, 1);
  EXPECT_EQ(f->Id_Op.text(), QStringLiteral("104"));
  EXPECT_EQ(f->Des_Op.caption(), QStringLiteral("Permesso da tastiera"));
  EXPECT_FALSE(f->Id_Op.hasFocus());
  // From another field the pick fills the code and the focus stays where it was.
  ASSERT_TRUE(f->Ora(0).focus());
  scegli(QStringLiteral("STR"));
  ASSERT_TRUE(f->Id_Op.clickLabel());
  EXPECT_EQ(f->Id_Op.text(), QStringLiteral("STR"));
  EXPECT_TRUE(f->Ora(0).hasFocus());
  // An entry lists the modules of the site.
  digita(f->Ora(1), QStringLiteral("E"), f->Id_Op);
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    modo = shell::globali(ambiente()).Modo_Chiamata;
    righe = l.Lista.listCount();
    l.CmdAnnulla.click();
  });
  ASSERT_TRUE(f->Id_Op.clickLabel());
  EXPECT_EQ(modo, QStringLiteral("2"));
  EXPECT_GT(righe, 1);
  // A note takes no code: the label opens nothing.
  digita(f->Ora(1), QStringLiteral("N"), f->Dt(0));
  EXPECT_FALSE(f->Id_Op.clickLabel());
  EXPECT_EQ(f->Id_Op.text(), QStringLiteral("0000"));
}

}  // namespace prova_timbrature
