// The year's parameters dialog through the scripted host: what it proposes at the load, each field's
// rule, the checks of "&Ok" in their order, closing without writing, and what it writes into the
// shared settings file.

#include "returns/par_dm10.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace mb = platform::mb;
using returns::Parametri_Form;
using returns::ParDm10;

const QString kInformazione = QStringLiteral("informazione");

// Gives each test a settings file without yearly parameters and a few known database rows. A test
// passes a script to apri, which opens the dialog, plays the script on it and returns whether
// "&Ok" wrote the values. Inside the script, scrivi types into a field and leaves it, so that the
// field's own rule runs. The codes used by completi and by the tables of cases are the ones
// inserted in SetUp.
class ParDm10Test : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // Start from no year's parameters at all (the demo set-up writes the year before the demo's).
    for (const QString& sezione : platform::ini::sections(file()))
      if (sezione.startsWith(QStringLiteral("PARAMETRI PROCEDURA")))
        for (const QString& chiave : platform::ini::keys(file(), sezione))
          platform::ini::deleteKey(file(), sezione, chiave);
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome) VALUES "
        "('9901', 'PGIC81900X', 'IC', 'Istituto Comprensivo Perugia')"));
    // The lengths differ on purpose: 12345 has to find 012345 even though 2345 exists, and 123 is
    // found only as 000123. Names carry outer blanks to show that the captions drop them. The code
    // is repeated in the first name, so a caption tells which row was found.
    for (const char* id : {"000123", "012345", "2345", "777"}) {
      esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, "
                            "fd_dip_dnasc) VALUES ('%1', ' Rossi ', 'Mario %1 ', 'RSSMRA80A01G478X', "
                            "'1980-01-01')")
                 .arg(QString::fromLatin1(id)));
    }
    // One row for the general INPS withholding code and one for the Espero codes.
    esegui(
        QStringLiteral("INSERT INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES "
                       "('9002', '0', 'CONTRIBUTI INPS'), ('9023', '2', 'ESPERO FISSO')"));
    esegui(QStringLiteral("INSERT INTO tb_sti_liq (fs_liq_id, fs_liq_des) VALUES ('9005', 'STIPENDIO')"));
    // 93 is shorter than the four characters of a structure code and serves the cases where blanks
    // fill the rest.
    esegui(
        QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9301', 'ARRETRATI'), "
                       "('93', 'BREVE')"));
  }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
  QString file() { return shell::File_Ini_Condiviso(ambiente()); }
  // Raw bytes, for comparing the whole file before and after a dialog. The result is empty when
  // the file cannot be opened.
  QByteArray contenuto() {
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Shows the dialog for `anno`, played by `script`.
  bool apri(int anno, int modo, Parametri_Form& form, std::function<void(ParDm10&)> script) {
    // The script is registered before the dialog opens, because the opening call returns only once
    // the dialog has closed. A script therefore has to end by closing it, with "&Ok", the close
    // box or Escape.
    host().onModal<ParDm10>(QStringLiteral("ParDm10"), std::move(script));
    return returns::Apri_ParDm10(ambiente(), anno, modo, form);
  }
  // The person types `testo` over the field and leaves it for `dopo`.
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    // The focus comes first, so that moving on afterwards really counts as leaving this field.
    ASSERT_TRUE(campo.focus());
    campo.edit(testo);
    // Leaving the field runs its rule. The result is not checked here, because a refused value
    // sends the focus back and the tests look at that themselves.
    dopo.focus();
  }
  // Complete and valid values, as a year's parameters stored by a previous "&Ok".
  returns::Parametri_Anno completi() {
    // Reads 2023 first so that fields not set below hold their defaults and not empty texts.
    returns::Parametri_Anno p = returns::Leggi_Parametri_Anno(ambiente(), 2023, 2023);
    // The same employee stands in the second and fourth places, head of institute and sender of
    // the flows.
    p.Par_Gen = {QStringLiteral("9901"), QStringLiteral("777"), QStringLiteral("9002"),
                 QStringLiteral("777")};
    p.Par_Cor = {QStringLiteral("PG12345678"), QStringLiteral("3600"), QStringLiteral("30101"),
                 QStringLiteral("1Y6B6N6W8H"), QStringLiteral("2710"), QStringLiteral("Y710")};
    p.Path_Files = QStringLiteral("D:\\INVII\\");
    p.Cod_Ateco = QStringLiteral("853100");
    p.Tp_Contr = QStringLiteral("00");
    p.str_V1[0] = QStringLiteral("9301");
    p.Rit_Espero[0] = QStringLiteral("9023");
    p.Data_Carica = QStringLiteral("01/09/2020");
    // Eight distinct rates ending in 2023: they are valid for that year only, so a test can tell
    // them from the built-in ones when another year is opened.
    p.Al_Cococo = {QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333"),
                   QStringLiteral("4444"), QStringLiteral("5555"), QStringLiteral("6666"),
                   QStringLiteral("7777"), QStringLiteral("8888"), QStringLiteral("2023")};
    return p;
  }
};

// A plain reading of an INI file: section -> key -> the raw text after "=", nothing removed.
QMap<QString, QMap<QString, QString>> iniGrezzo(const QByteArray& bytes) {
  // Keeps quotes and blanks as they are in the file, which the settings layer would take away on
  // reading.
  QMap<QString, QMap<QString, QString>> sezioni;
  QString sezione;
  for (const QByteArray& riga : bytes.split('\n')) {
    const QString r = QString::fromLatin1(riga).remove(QLatin1Char('\r'));
    if (r.startsWith(QLatin1Char('['))) {
      // For "[AMBIENTE]" the closing bracket is at 9, so 8 characters are taken from position 1.
      sezione = r.mid(1, r.indexOf(QLatin1Char(']')) - 1);
      // Naming the entry creates it, so a section without keys is still listed when the sections
      // are compared.
      sezioni[sezione];
    } else if (const int uguale = r.indexOf(QLatin1Char('=')); uguale > 0) {
      // Cuts at the first equals sign, so a value may contain others. Lines without a key before
      // the sign are skipped.
      sezioni[sezione][r.left(uguale)] = r.mid(uguale + 1);
    }
  }
  return sezioni;
}

TEST(Aliquota, UnNumeroDiventaQuattroCifre) {
  struct Caso {
    const char* digitato;
    const char* atteso;  // "" refused
  };
  // A whole number of one or two digits is a percentage, so 24 becomes 2400 and 9 becomes 0900.
  // From three digits on it is already in hundredths: 100 gives 0100, that is 1,00. With a comma,
  // at most two decimals are accepted and filled on the right, as 5,5 to 0550. Blank means zero,
  // while letters, a minus sign, a second comma or a fifth digit give an empty result.
  const Caso casi[] = {
      {"24,72", "2472"}, {"2472", "2472"}, {"24", "2400"},  {"9", "0900"},     {"5,5", "0550"},
      {"", "0000"},      {"  ", "0000"},   {"0", "0000"},   {"33,72", "3372"}, {"100", "0100"},
      {"9999", "9999"},  {",5", "0050"},   {"+12", "1200"}, {"10000", ""},     {"99,999", ""},
      {"abc", ""},       {"1,2,3", ""},    {"12a", ""},     {"-5", ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(returns::Testo_Aliquota(QString::fromUtf8(c.digitato)), QString::fromUtf8(c.atteso))
        << c.digitato;
}

TEST(CodiceDipendente, ZeriSoloQuandoAllunganoIlCodice) {
  struct Caso {
    const char* digitato;
    QStringList attesi;
  };
  // The typed text comes first, then the same code filled with zeros to 4, 5 and 6 characters,
  // leaving out the widths that would not lengthen it. The order matters, since the dialog takes
  // the first code that exists.
  const Caso casi[] = {
      {"123", {"123", "0123", "00123", "000123"}}, {"12345", {"12345", "012345"}},  // never 2345
      {"1234", {"1234", "01234", "001234"}},       {"123456", {"123456"}},         {"1234567", {"1234567"}},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(returns::Codici_Dipendente_Da_Provare(QString::fromLatin1(c.digitato)), c.attesi) << c.digitato;
}

TEST_F(ParDm10Test, NessunParametroInNessunoDeiDueAnni) {
  Parametri_Form form;
  // Neither 2024 nor 2023 has values, so everything the dialog proposes here is built in.
  const bool scritto = apri(2024, 0, form, [](ParDm10& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO 2024"));
    EXPECT_EQ(d.Par_Gen(0).text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Par_Gen(1).text(), QString());
    EXPECT_EQ(d.Par_Gen(2).text(), QStringLiteral("0002"));
    EXPECT_EQ(d.Par_Gen(3).text(), QString());
    EXPECT_EQ(d.Par_Gen(4).text(), QStringLiteral("C:\\EXPORT\\"));
    EXPECT_FALSE(d.Des_Gen(0).caption().isEmpty());  // the demo's principal institute
    for (const int i : d.str_V1.indexes()) EXPECT_EQ(d.str_V1(i).text(), QStringLiteral("0000")) << i;
    // The three codes are joined to be compared at once: 0023, 0024 and 0025.
    EXPECT_EQ(d.Rit_Espero(0).text() + d.Rit_Espero(1).text() + d.Rit_Espero(2).text(),
              QStringLiteral("002300240025"));
    // Thirteen codes of four digits, then two of eleven, which are tax codes.
    const QStringList codici{"0001", "0005", "0009", "0010", "0011", "0000",        "0000",       "0000",
                             "0000", "0000", "0000", "0000", "0000", "80185250588", "00000000000"};
    for (const int i : d.Altre_770.indexes()) EXPECT_EQ(d.Altre_770(i).text(), codici.at(i)) << i;
    // The rates of the dialog's year (the 2018 row outside the table), its year in the locked box.
    EXPECT_EQ(d.Al_Cococo(0).text(), QStringLiteral("2400"));
    EXPECT_EQ(d.Al_Cococo(7).text(), QStringLiteral("3372"));
    EXPECT_EQ(d.Al_Cococo(8).text(), QStringLiteral("2024"));
    EXPECT_FALSE(d.Al_Cococo(8).enabled());
    // The year read is the one before, yet the arrears rows are the dialog's year's: the two before it.
    EXPECT_EQ(d.Anno(0).caption(), QStringLiteral("2023"));
    EXPECT_EQ(d.Anno(1).caption(), QStringLiteral("2022"));
    EXPECT_TRUE(d.Data_Carica.isEmpty());
    EXPECT_TRUE(d.Si_Retr_Eff.isTicked());
    // The monthly layout.
    EXPECT_FALSE(d.Si_Inps.visible());
    EXPECT_TRUE(d.Tp_Contr.visible());
    EXPECT_TRUE(d.Frm_V1.visible());
    EXPECT_EQ(
        d.Frm_770.caption(),
        QStringLiteral(
            "Codici delle liquidazioni relative alle competenze ordinarie su rilevazioni Dm10 e Emens"));
    // Closes without "&Ok", so the defaults just proposed must not be stored.
    EXPECT_TRUE(d.clickCloseBox());
  });
  EXPECT_FALSE(scritto);
  // The caller's texts are left alone when nothing is written.
  EXPECT_EQ(form, Parametri_Form());
  // Looks at the keys and not at the sections, since the set-up deletes keys and a bare section
  // heading may remain.
  for (const QString& sezione : platform::ini::sections(file()))
    if (sezione.startsWith(QStringLiteral("PARAMETRI PROCEDURA"))) {
      EXPECT_TRUE(platform::ini::keys(file(), sezione).isEmpty()) << sezione.toStdString();
    }
}

TEST_F(ParDm10Test, IlDicasteroPredefinitoEUnaImpostazione) {
  platform::ini::writeString(file(), QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Dicastero"),
                             QStringLiteral("97254200587"));
  Parametri_Form form;
  apri(2024, 0, form, [](ParDm10& d) {
    // The setting is read when the dialog opens, so it has to be written before apri.
    EXPECT_EQ(d.Altre_770(13).text(), QStringLiteral("97254200587"));
    d.pressEscape();
  });
  // Empty counts as missing.
  platform::ini::writeString(file(), QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Dicastero"), QString());
  EXPECT_EQ(returns::Cf_Dicastero(ambiente()), QStringLiteral("80185250588"));
}

TEST_F(ParDm10Test, LAnnoSenzaParametriProponeQuelliDellAnnoPrima) {
  // Only 2023 is stored, and the dialog is then opened for 2024.
  returns::Scrive_Parametri_Anno(ambiente(), 2023, completi());
  Parametri_Form form;
  const bool scritto = apri(2024, 0, form, [](ParDm10& d) {
    EXPECT_EQ(d.Par_Gen(0).text(), QStringLiteral("9901"));
    // The separators stay in the caption even around an empty piece.
    EXPECT_EQ(d.Des_Gen(0).caption(),
              QStringLiteral("IC - Istituto Comprensivo Perugia -  - Cod.Mec.:PGIC81900X"));
    EXPECT_EQ(d.Des_Gen(1).caption(), QStringLiteral("Rossi Mario 777"));
    EXPECT_EQ(d.Des_Gen(2).caption(), QStringLiteral("CONTRIBUTI INPS"));
    EXPECT_EQ(d.Par_Cor(0).text(), QStringLiteral("PG12345678"));
    // A field of sixteen characters shows its filling blanks, while the employee and institute
    // codes are shown without them.
    EXPECT_EQ(d.Par_Cor(3).text(), QStringLiteral("1Y6B6N6W8H      "));
    EXPECT_EQ(d.Par_Gen(4).text(), QStringLiteral("D:\\INVII\\"));
    EXPECT_EQ(d.str_V1(0).text(), QStringLiteral("9301"));
    EXPECT_EQ(d.Data_Carica.text(), QStringLiteral("01/09/2020"));
    // The values come from 2023 and are saved under 2024: the arrears rows are 2024's.
    EXPECT_EQ(d.Anno(0).caption(), QStringLiteral("2023"));
    EXPECT_EQ(d.Anno(1).caption(), QStringLiteral("2022"));
    // The 2023 rates belong to 2023: 2024 gets its own.
    EXPECT_EQ(d.Al_Cococo(0).text(), QStringLiteral("2400"));
    EXPECT_EQ(d.Al_Cococo(8).text(), QStringLiteral("2024"));
    // A changed rate shows below whether the stored text or the built-in row is read back: 9
    // becomes 0900, which no built-in value in this test equals.
    scrivi(d.Al_Cococo(0), QStringLiteral("9"), d.Al_Cococo(1));
    EXPECT_EQ(d.Al_Cococo(0).text(), QStringLiteral("0900"));
    ASSERT_TRUE(d.CmdOK.click());
    EXPECT_FALSE(d.isLoaded());
  });
  ASSERT_TRUE(scritto);
  EXPECT_EQ(form[0], QStringLiteral("9901      777       9002      777       "));
  EXPECT_EQ(form[3], QStringLiteral("D:\\INVII\\"));
  const returns::Parametri_Anno letti = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  // The values of the year before are now stored under 2024 too, although only one rate was
  // touched.
  EXPECT_EQ(letti.Par_Gen, completi().Par_Gen);
  EXPECT_EQ(letti.Al_Cococo[0], QStringLiteral("0900"));
  EXPECT_EQ(letti.Al_Cococo[8], QStringLiteral("2024"));  // edited 2024 rates are read back for 2024
  EXPECT_EQ(letti.Data_Carica, QStringLiteral("01/09/2020"));

  // Opened again with the year's own values, the year itself is read.
  apri(2024, 0, form, [](ParDm10& d) {
    EXPECT_EQ(d.Anno(0).caption(), QStringLiteral("2023"));
    EXPECT_EQ(d.Anno(1).caption(), QStringLiteral("2022"));
    EXPECT_EQ(d.Al_Cococo(0).text(), QStringLiteral("0900"));
    d.pressEscape();
  });
}

TEST_F(ParDm10Test, LaDisposizioneDelModello770) {
  Parametri_Form form;
  // Mode 1 is the layout of the 770 return; the other tests open mode 0, the monthly one.
  apri(2024, 1, form, [](ParDm10& d) {
    // The element type is written out because the list mixes addresses of different control
    // classes.
    for (platform::Control* nascosto : std::initializer_list<platform::Control*>{
             &d.Tp_Contr, &d.Ordina_x_Struttura, &d.Non_Rileva_Enti_Versanti, &d.Si_Retr_Eff, &d.Frm_Aliquote,
             &d.Frm_V1, &d.Frm_No_Dma, &d.Frm_Arretrati, &d.Frm_Espero, &d.Altre_770(14)})
      EXPECT_FALSE(nascosto->visible()) << nascosto->displayName().toStdString();
    // Si_Inps works the other way round: hidden in the monthly layout and shown here.
    EXPECT_TRUE(d.Si_Inps.visible());
    EXPECT_TRUE(d.Altre_770(13).visible());
    EXPECT_EQ(d.Frm_770.caption(),
              QStringLiteral("Codici delle liquidazioni relative alle competenze ordinarie su Mod. 770"));
    // Hidden fields are loaded like the others.
    EXPECT_EQ(d.str_V1(39).text(), QStringLiteral("0000"));
    EXPECT_TRUE(d.clickCloseBox());
  });
}

TEST_F(ParDm10Test, CodiciGeneraliAllUscitaDalCampo) {
  struct Caso {
    int campo;
    const char* digitato;
    const char* resta;        // the field's text after leaving it
    // A null pointer leaves the caption unchecked; an empty text requires it to be cleared.
    const char* descrizione;  // Des_Gen
    bool fuocoResta;          // the focus goes back to the field
  };
  // Fields 1 and 3 hold employees and try several lengths of the code, while field 0 is filled to
  // four characters. A code that is not found empties the field and its caption and brings the
  // focus back, without any message. An empty field is refused in the same way.
  const Caso casi[] = {
      {0, "9901", "9901", "IC - Istituto Comprensivo Perugia -  - Cod.Mec.:PGIC81900X", false},
      {0, "1", "0001", nullptr, false},  // zero-filled to 4: the demo's institute
      {0, "4321", "", "", true},         // no such institute, no message
      {0, "0", "", "", true},
      {1, "123", "000123", "Rossi Mario 000123", false},    // found at the fourth attempt
      {3, "12345", "012345", "Rossi Mario 012345", false},  // 012345, never 2345
      {1, "2345", "2345", "Rossi Mario 2345", false},
      {1, "99", "", "", true},
      {2, "9002", "9002", "CONTRIBUTI INPS", false},
      {2, "", "", "", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.digitato);
    // Each case opens a dialog of its own, so no value or focus is carried from one to the next.
    Parametri_Form form;
    apri(2024, 0, form, [&c](ParDm10& d) {
      platform::TextBox& campo = d.Par_Gen(c.campo);
      scrivi(campo, QString::fromLatin1(c.digitato), d.Cod_Ateco);
      EXPECT_EQ(campo.text(), QString::fromLatin1(c.resta));
      if (c.descrizione != nullptr) {
        EXPECT_EQ(d.Des_Gen(c.campo).caption(), QString::fromLatin1(c.descrizione));
      }
      EXPECT_EQ(campo.hasFocus(), c.fuocoResta);
      d.pressEscape();
    });
  }
}

TEST_F(ParDm10Test, AltriCampiAllUscita) {
  struct Caso {
    const char* nome;
    // -1 marks a single control that is not part of an indexed group.
    int indice;
    const char* digitato;
    const char* resta;
    bool fuocoResta;
    const char* messaggio;  // expected message, or none
  };
  // Codes are filled with zeros on the left, as 8531 to 008531, and position texts with blanks on
  // the right, as PG123 to ten characters. An empty path still gains its final backslash, and
  // "&Ok" later treats that lone backslash as missing. An unknown code is emptied, but a refused
  // rate stays in the field to be corrected. Zero, and for the Espero codes an empty text too,
  // means no code and becomes 0000.
  const Caso casi[] = {
      {"Par_Gen", 4, "d:\\invii", "D:\\INVII\\", false, nullptr},
      {"Par_Gen", 4, "", "\\", false, nullptr},
      {"Par_Cor", 0, "pg123", "PG123     ", false, nullptr},
      {"Par_Cac", 3, "1y6b", "1Y6B            ", false, nullptr},
      {"Cod_Ateco", -1, "8531", "008531", false, nullptr},
      {"Tp_Contr", -1, "1", "01", false, nullptr},
      {"Altre_770", 0, "9005", "9005", false, nullptr},
      {"Altre_770", 1, "0", "0000", false, nullptr},
      {"Altre_770", 2, "4444", "", true, "Il codice indicato non Esiste"},
      {"Altre_770", 13, "12345678901", "12345678901", false, nullptr},
      {"Al_Cococo", 3, "33,72", "3372", false, nullptr},
      {"Al_Cococo", 3, "", "0000", false, nullptr},
      {"Al_Cococo", 2, "12345", "12345", true, "Valore non ammesso."},
      {"str_V1", 2, "9301", "9301", false, nullptr},
      {"str_V1", 2, "93", "93  ", false, nullptr},
      {"str_V1", 2, "0", "0000", false, nullptr},
      {"str_V1", 2, "4444", "", true, "Il codice indicato non Esiste"},
      {"Rit_Espero", 1, "9023", "9023", false, nullptr},
      {"Rit_Espero", 1, "", "0000", false, nullptr},
      {"Rit_Espero", 1, "4444", "", true, nullptr},  // unknown: emptied without a word
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.nome) + " " + c.digitato);
    // An answer is queued only for the cases that should ask something.
    if (c.messaggio != nullptr) host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    Parametri_Form form;
    apri(2024, 0, form, [&c](ParDm10& d) {
      // Fields are looked up by name and index, so one table can cover groups of different kinds.
      auto& campo = d.control<platform::TextBox>(QString::fromLatin1(c.nome), c.indice);
      scrivi(campo, QString::fromLatin1(c.digitato), d.Si_Retr_Eff);
      EXPECT_EQ(campo.text(), QString::fromLatin1(c.resta));
      EXPECT_EQ(campo.hasFocus(), c.fuocoResta);
      d.pressEscape();
    });
  }
  // The host keeps the messages of all the cases above, so the one about the rate is searched for
  // by its text.
  const auto& messaggi = host().messages();
  const auto rate = std::find_if(messaggi.begin(), messaggi.end(), [](const auto& m) {
    return m.text == QStringLiteral("Valore non ammesso.");
  });
  // Stops here if the message never came, since the lines below read through the iterator.
  ASSERT_NE(rate, messaggi.end());
  EXPECT_EQ(rate->style, mb::Exclamation);
  EXPECT_EQ(rate->title, QStringLiteral("Errore"));
}

TEST_F(ParDm10Test, UnaStrutturaSuUnSoloDeiDueQuadri) {
  struct Caso {
    int campo;
    int altro;  // where the same structure already stands
    bool rifiutata;
  };
  // A structure may be repeated within one box but not stand in both. Positions 2 and 25, or 12
  // and 31, are refused whichever of the two is typed last; 2 and 12, or 22 and 32, are accepted.
  const Caso casi[] = {
      {2, 25, true},  {25, 2, true},  {12, 31, true},  {31, 12, true},
      {2, 12, false}, {12, 2, false}, {22, 32, false}, {2, 5, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.campo << " " << c.altro);
    if (c.rifiutata) host().answerMessage(mb::Ok, ParDm10::Struttura_Su_Due_Quadri);
    Parametri_Form form;
    apri(2024, 0, form, [&c](ParDm10& d) {
      // Placed directly, without visiting the field, so only the exit from the typed field makes
      // the check.
      d.str_V1(c.altro).setText(QStringLiteral("9301"));
      scrivi(d.str_V1(c.campo), QStringLiteral("9301"), d.Si_Retr_Eff);
      // The field just typed is the one emptied; the code that stood there first is not
      // questioned.
      EXPECT_EQ(d.str_V1(c.campo).text(), c.rifiutata ? QString() : QStringLiteral("9301"));
      EXPECT_EQ(d.str_V1(c.campo).hasFocus(), c.rifiutata);
      d.pressEscape();
    });
  }
  // Only the refused pairs raise a message, so every one recorded must have the same style and
  // title.
  for (const auto& m : host().messages()) {
    EXPECT_EQ(m.style, mb::Information);
    EXPECT_EQ(m.title, QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO 2024"));
  }
}

TEST_F(ParDm10Test, OkControllaInOrdineEResta) {
  returns::Scrive_Parametri_Anno(ambiente(), 2024, completi());
  // Taken after the stored values are written, as the measure for "nothing written yet" at each
  // stop below.
  const QByteArray prima = contenuto();
  Parametri_Form form{returns::Leggi_Parametri_Generali(ambiente(), 2024)};
  // One stop of "&Ok": the message it shows, the field that gets the focus, and the correction
  // that lets the next attempt reach the following check.
  struct Passo {
    const char* messaggio;
    const char* fuoco;
    int indice;
    std::function<void(ParDm10&)> correggi;
  };
  // The order of this list is the order of the checks in the dialog, and the loop below depends on
  // it.
  const std::vector<Passo> passi = {
      {"La data di decorrenza della carica è obbligatoria.", "Data_Carica", -1,
       [](ParDm10& d) { d.Data_Carica.setText(QStringLiteral("01/09/2021")); }},
      {"La matricola INPS dei compensi accessori non può essere uguale a quella delle competenze ordinarie.",
       "Par_Cac", 0, [](ParDm10& d) { d.Par_Cac(0).setText(QStringLiteral("PG87654321")); }},
      {"Il Codice dell'Istituto Principale è obbligatorio.", "Par_Gen", 0,
       [](ParDm10& d) { d.Par_Gen(0).setText(QStringLiteral("9901")); }},
      {"Il Codice del Capo di Istituto è obbligatorio.", "Par_Gen", 1,
       [](ParDm10& d) { d.Par_Gen(1).setText(QStringLiteral("777")); }},
      {"Il Codice della ritenuta INPS è obbligatorio.", "Par_Gen", 2,
       [](ParDm10& d) { d.Par_Gen(2).setText(QStringLiteral("9002")); }},
      {"Il Percorso di destinazione dei files è obbligatorio.", "Par_Gen", 4,
       [](ParDm10& d) { d.Par_Gen(4).setText(QStringLiteral("E:\\")); }},
      {"Il codice fiscale del dicastero di appartenenza è obbligatorio.", "Altre_770", 13,
       [](ParDm10& d) {
         // The field took the default code: a second "&Ok" closes.
         EXPECT_EQ(d.Altre_770(13).text(), QStringLiteral("80185250588"));
       }},
  };
  // Queued all at once and in order, since the whole sequence runs inside a single opening of the
  // dialog.
  for (const Passo& p : passi) host().answerMessage(mb::Ok, QString::fromUtf8(p.messaggio));
  const bool scritto = apri(2024, 0, form, [&](ParDm10& d) {
    // Every check fails at once (the focus first away from the fields that refuse to be left
    // empty); each "&Ok" stops at the first.
    ASSERT_TRUE(d.Si_Retr_Eff.focus());
    d.Data_Carica.setText(QString());
    // The same matricola in both positions breaks the rule that the accessory one must differ.
    d.Par_Cac(0).setText(d.Par_Cor(0).text());
    for (const int i : {0, 1, 2, 3}) d.Par_Gen(i).setText(QString());
    d.Par_Gen(4).setText(QStringLiteral("\\"));
    d.Altre_770(13).setText(QStringLiteral("00000000000"));
    // Each round corrects only the fault just reported, so the next message shows which check
    // comes after it.
    for (const Passo& p : passi) {
      SCOPED_TRACE(p.messaggio);
      ASSERT_TRUE(d.CmdOK.click());
      ASSERT_TRUE(d.isLoaded());
      ASSERT_NE(d.focused(), nullptr);
      // Compares addresses, so it must be that very control and not one with the same name and
      // another index.
      EXPECT_EQ(d.focused(), &d.control(QString::fromLatin1(p.fuoco), p.indice));
      EXPECT_EQ(contenuto(), prima);  // nothing written yet
      p.correggi(d);
    }
    ASSERT_TRUE(d.CmdOK.click());
    EXPECT_FALSE(d.isLoaded());
    // The head of institute sends the flows when nobody else is named.
    EXPECT_EQ(d.Par_Gen(3).text(), QStringLiteral("777"));
  });
  ASSERT_TRUE(scritto);
  // As many messages as steps: the last "&Ok" asked nothing.
  ASSERT_EQ(host().messages().size(), passi.size());
  for (std::size_t i = 0; i < passi.size(); ++i) {
    EXPECT_EQ(host().messages()[i].text, QString::fromUtf8(passi[i].messaggio));
    EXPECT_EQ(host().messages()[i].style, mb::Information);
    EXPECT_EQ(host().messages()[i].title, QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO 2024"));
  }
  // The fourth code was never typed. It is the one copied from the head of institute, and it
  // reaches the caller's texts as well.
  EXPECT_EQ(form[0], QStringLiteral("9901      777       9002      777       "));
  // The codes are 11 characters wide, so number 13 begins at 13 x 11 = 143.
  EXPECT_EQ(form[4].mid(143, 11), QStringLiteral("80185250588"));
  EXPECT_EQ(returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024).Data_Carica, QStringLiteral("01/09/2021"));
}

TEST_F(ParDm10Test, LaChiusuraSenzaOkNonScriveNulla) {
  returns::Scrive_Parametri_Anno(ambiente(), 2024, completi());
  const QByteArray prima = contenuto();
  // The second text is a mark of no meaning to the dialog: it must still be there after a closing
  // without "&Ok".
  const Parametri_Form iniziale{returns::Leggi_Parametri_Generali(ambiente(), 2024), QStringLiteral("x")};
  const std::function<bool(ParDm10&)> chiusure[] = {
      [](ParDm10& d) { return d.clickCloseBox(); },
      [](ParDm10& d) { return d.pressEscape(); },
  };
  for (const auto& chiudi : chiusure) {
    Parametri_Form form = iniziale;
    const bool scritto = apri(2024, 0, form, [&chiudi](ParDm10& d) {
      // An obligatory code is emptied on purpose: closing without "&Ok" must not stop at the
      // checks.
      d.Par_Gen(0).setText(QString());
      d.Par_Cor(0).setText(QStringLiteral("ALTRA"));
      d.Ordina_x_Struttura.setValue(1);
      EXPECT_TRUE(chiudi(d));
      EXPECT_FALSE(d.isLoaded());
    });
    EXPECT_FALSE(scritto);
    EXPECT_EQ(form, iniziale);
    // The bytes are compared, so rewriting the same values in another order would show as well.
    EXPECT_EQ(contenuto(), prima);
  }
}

TEST_F(ParDm10Test, OkCambiaSoloLeChiaviDelleDueSezioniDellAnno) {
  // Other sections and keys the dialog does not own, around and inside the year's sections.
  const QByteArray prima =
      "[AMBIENTE]\r\nCf_Brondal=12345678903\r\n"
      "[PARAMETRI PROCEDURA DM10/M GLA]\r\nConto=1\r\n"
      "[PARAMETRI PROCEDURA DM10/M GLA 2024]\r\nPeriodo_Su_V1=2022\r\nVoci_Acces=00010002\r\n"
      "[PARAMETRI PROCEDURA DM10/M GLA 2023]\r\nParametri_=0001\r\n"
      "[PARAMETRI PROCEDURA MODELLO 770 2024]\r\nTipo_Revisore=2\r\n";
  {
    // Replaces the whole settings file, so the sections compared below are just the ones written
    // here.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(prima);
  }
  Parametri_Form form;
  const bool scritto = apri(2024, 0, form, [](ParDm10& d) {
    // Fills in what "&Ok" requires and the sections above do not supply.
    d.Data_Carica.setText(QStringLiteral("01/09/2020"));
    d.Par_Gen(1).setText(QStringLiteral("777"));
    d.Par_Gen(2).setText(QStringLiteral("9002"));
    d.Par_Cor(0).setText(QString());  // no matricola: the position begins with blanks
    ASSERT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(scritto);

  // Both sides go through the same plain reader, so a difference can come only from the file.
  const auto a = iniGrezzo(prima);
  const auto b = iniGrezzo(contenuto());
  const QString dm10 = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2024");
  const QString m770 = QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 2024");
  // No section is added or lost. The two of the year are left out of the loop below because their
  // keys do change.
  EXPECT_EQ(a.keys(), b.keys());
  for (const QString& sezione : a.keys()) {
    if (sezione == dm10 || sezione == m770) continue;
    EXPECT_EQ(a[sezione], b[sezione]) << sezione.toStdString();
  }
  // The first two keys were there before and are not the dialog's; the other twelve are the ones
  // it writes.
  const QStringList chiaviDm10{
      "Periodo_Su_V1",      "Voci_Acces",          "Parametri_",      "Comp_Ordin",     "Codice_Ateco",
      "Comp_Acces",         "Path_Files",          "Ord_x_Stru",      "No_Ril_Con",     "Si_Ret_Eff",
      "Tipo_Contribuzione", "Aliquote_Cococo2024", "Strutture_Su_V1", "Ritenute_Espero"};
  // A QMap gives its keys in order of character code, so the expected list is sorted with case
  // taken into account before comparing.
  EXPECT_EQ(QStringList(b[dm10].keys()), [&] {
    QStringList k = chiaviDm10;
    k.sort(Qt::CaseSensitive);
    return k;
  }());
  EXPECT_EQ(b[dm10][QStringLiteral("Periodo_Su_V1")], QStringLiteral("2022"));
  EXPECT_EQ(b[dm10][QStringLiteral("Voci_Acces")], QStringLiteral("00010002"));
  EXPECT_EQ(b[m770].keys(), (QStringList{"Codici_770", "Data_Carica", "Tipo_Revisore"}));
  EXPECT_EQ(b[m770][QStringLiteral("Tipo_Revisore")], QStringLiteral("2"));

  // Read with a plain parser: the values that begin or end with blanks are in quotes, whole.
  EXPECT_EQ(b[dm10][QStringLiteral("Parametri_")],
            QStringLiteral("\"0001      777       9002      777       \""));
  // Six empty fields still make a text of 43 blanks. Without quotes it would be read back as an
  // empty value.
  EXPECT_EQ(b[dm10][QStringLiteral("Comp_Ordin")],
            QLatin1Char('"') + QString(43, QLatin1Char(' ')) + QLatin1Char('"'));
  EXPECT_EQ(b[dm10][QStringLiteral("Path_Files")], QStringLiteral("C:\\EXPORT\\"));
  // The locked box puts the dialog's own year at the end, so these rates are accepted when 2024 is
  // read again, even though they were proposed from the 2018 row.
  EXPECT_EQ(b[dm10][QStringLiteral("Aliquote_Cococo2024")],
            QStringLiteral("240024003372337233723372337233722024"));
  EXPECT_EQ(b[m770][QStringLiteral("Data_Carica")], QStringLiteral("01/09/2020"));
  // The caller receives the text without the quotes, which belong to the file alone.
  EXPECT_EQ(form[1], QString(43, QLatin1Char(' ')));
  // Read back through the settings layer, every field is in its place.
  const returns::Parametri_Anno letti = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  EXPECT_EQ(letti.Par_Gen[1], QStringLiteral("777"));
  // The fourth code was left empty in the dialog and took the one of the head of institute.
  EXPECT_EQ(letti.Par_Gen[3], QStringLiteral("777"));
}

TEST_F(ParDm10Test, ITastiDeiCampiNumerici) {
  Parametri_Form form;
  apri(2024, 0, form, [](ParDm10& d) {
    ASSERT_TRUE(d.Al_Cococo(4).focus());
    // type sends the characters one at a time through the key filter, whereas edit, used by
    // scrivi, replaces the text in one go.
    d.Al_Cococo(4).type(QStringLiteral("2x4.5"));  // letters refused, "." becomes ","
    EXPECT_EQ(d.Al_Cococo(4).text(), QStringLiteral("24,5"));
    // Only the exit turns 24,5 into four digits; while the field has the focus the text stays as
    // typed.
    d.Al_Cococo(5).focus();
    EXPECT_EQ(d.Al_Cococo(4).text(), QStringLiteral("2450"));
    ASSERT_TRUE(d.Par_Cor(0).focus());
    d.Par_Cor(0).type(QStringLiteral("ab-1"));  // no filter on the INPS position
    // Still in small letters: capitals and filling blanks come when the field is left, not while
    // typing.
    EXPECT_EQ(d.Par_Cor(0).text(), QStringLiteral("ab-1"));
    d.pressEscape();
  });
}

TEST_F(ParDm10Test, UnaScritturaFallitaNonChiudeENonScriveNulla) {
  // The shared settings file cannot be rewritten: a folder stands in its place.
  QFile::remove(file());
  // A folder with the file's name makes every attempt to write the file fail.
  ASSERT_TRUE(QDir().mkpath(file()));
  // This is only a part of the expected text, whose beginning is checked at the end of the test.
  host().answerMessage(mb::Ok, QStringLiteral(" nella UNLOAD di ParDm10"));
  Parametri_Form form;
  const bool scritto = apri(2024, 0, form, [](ParDm10& d) {
    // Moves the focus off the fields that refuse to be left empty before their values are set.
    d.Si_Retr_Eff.focus();
    d.Data_Carica.setText(QStringLiteral("01/09/2020"));
    d.Par_Gen(1).setText(QStringLiteral("777"));
    d.Par_Gen(2).setText(QStringLiteral("9002"));
    // The click itself succeeds and all the checks pass; it is the writing that fails, and the
    // dialog has to stay open with the values still in it.
    ASSERT_TRUE(d.CmdOK.click());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.confermato());
    // Escape still closes the dialog, and the single message counted below shows that it does not
    // try to write again.
    d.pressEscape();
  });
  EXPECT_FALSE(scritto);
  EXPECT_EQ(form, Parametri_Form());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(QStringLiteral("Si è verificato l'errore ")));
}

TEST_F(ParDm10Test, UnCodiceSenzaIstitutoResteraAlSuoPostoRiletto) {
  // The institute code blank only by hand: the quotes keep the other codes in their places.
  returns::Parametri_Anno p = completi();
  // The stored text then begins with ten blanks. If they were lost on reading, 777 would move into
  // the place of the institute.
  p.Par_Gen[0].clear();
  // The last of the forty codes ends in blanks, so the end of the stored text is put to the same
  // test.
  p.str_V1[39] = QStringLiteral("93  ");
  returns::Scrive_Parametri_Anno(ambiente(), 2024, p);
  const returns::Parametri_Anno letti = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  EXPECT_EQ(letti.Par_Gen, (std::array<QString, 4>{QString(), QStringLiteral("777"), QStringLiteral("9002"),
                                                   QStringLiteral("777")}));
  EXPECT_EQ(letti.str_V1[39], QStringLiteral("93  "));
}

}  // namespace
