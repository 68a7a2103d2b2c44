#include "prova_dialoghi.h"

#include "platform/ini/ini.h"
#include "prints/staff/par_st_di.h"
#include "shell/impostazioni.h"

#include <QFile>

namespace prova_dialoghi {

using prints::staff::ParStDi;

namespace {

const QString kLunghezze = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE DIPENDENTI");
const QString kTfr = QStringLiteral("PARAMETRI PER PROCEDURA TFR MEDIASOFT");
const QString kNonLetta = QStringLiteral("<nessuna>");

}  // namespace

class ParStDiDialogo : public ProvaDialoghi {
 protected:
  QString ini(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(shell::File_Ini_Condiviso(ambiente()), sezione, chiave, kNonLetta);
  }
  // Replaces the text of a box as the person does, and leaves it.
  static void scrivi(ParStDi& p, platform::TextField& casella, const QString& testo) {
    ASSERT_TRUE(casella.focus());
    ASSERT_TRUE(casella.edit(testo));
    ASSERT_TRUE(p.Par_Exp(0).focus() || &casella == &p.Par_Exp(0));
  }
};

TEST_F(ParStDiDialogo, CaricamentoDaiValoriDellaFinestra) {
  arrays.Lunghezze.Lunghezze_Area_2[0] = 7;
  arrays.Parametri_Form[2] = QStringLiteral("R01N08N09               ");
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    EXPECT_EQ(p.caption(), QStringLiteral("Lunghezza Campi in stampa"));
    EXPECT_EQ(p.Lc_A.size(), 32);
    EXPECT_EQ(p.Lc_F.size(), 36);
    EXPECT_EQ(p.Lc_C.size(), 20);
    EXPECT_EQ(p.Lc_I.size(), 20);
    EXPECT_EQ(p.Lc_A(0).text(), QStringLiteral("04"));
    EXPECT_EQ(p.Lc_A(2).text(), QStringLiteral("16"));
    EXPECT_EQ(p.Lc_F(0).text(), QStringLiteral("07"));
    EXPECT_EQ(p.Lc_C(2).text(), QStringLiteral("30"));
    EXPECT_EQ(p.Lc_I(19).text(), QStringLiteral("10"));
    EXPECT_EQ(p.Par_Exp(0).text(), QStringLiteral("C:\\EXPORT\\"));
    EXPECT_EQ(p.Par_Exp(1).text(), QStringLiteral("ANADIP.TXT"));
    EXPECT_EQ(p.Par_Exp(4).text(), QStringLiteral("ASSENZER.TXT"));
    EXPECT_EQ(p.Par_Exp(5).text(), QStringLiteral("R01"));
    EXPECT_EQ(p.Par_Exp(7).text(), QStringLiteral("N09"));
    EXPECT_EQ(p.Par_Exp(8).text(), QString());
    EXPECT_EQ(p.Par_Exp(13).text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(p.Par_Exp(14).text(), QStringLiteral("pgic81200x"));
    EXPECT_EQ(p.Lab_Cfg(2).caption(), QStringLiteral("Tipi Nomine escluse dalla rilevazione"));
    EXPECT_EQ(p.Lc_I_Ok.caption(), QStringLiteral("Default"));
    // The close box writes nothing.
    EXPECT_TRUE(p.clickCloseBox());
  });
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Anagrafico")), kNonLetta);
  EXPECT_EQ(ini(kTfr, QStringLiteral("Path_Files")), kNonLetta);
}

TEST_F(ParStDiDialogo, DefaultDellAnagraficoPoiOk) {
  arrays.Lunghezze.Lunghezze_Area_1.fill(10);
  arrays.Lunghezze_Campi_Aree[0] = QString(64, QLatin1Char('1'));
  arrays.Lunghezze_Campi_Aree[4] = QStringLiteral("0101");
  arrays.Parametri_Form[3] = QStringLiteral("QUALIFICHE");
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [this](ParStDi& p) {
    ASSERT_TRUE(p.Lc_A_Ok.click());
    EXPECT_EQ(p.Lc_A(2).text(), QStringLiteral("16"));
    EXPECT_EQ(arrays.Lunghezze.Lunghezze_Area_1[2], 16);
    // The string and the file change only at OK.
    EXPECT_EQ(arrays.Lunghezze_Campi_Aree[0], QString(64, QLatin1Char('1')));
    EXPECT_TRUE(p.CmdOk.click());
  });
  const QString anagrafico =
      QStringLiteral("0406163030011620031010200305203820200305203820032016401010101010");
  EXPECT_EQ(arrays.Lunghezze_Campi_Aree[0], anagrafico);
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Anagrafico")), anagrafico);
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Servizi___")), prints::staff::Lunghezze_Predefinite()[1]);
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Contabili_")), prints::staff::Lunghezze_Predefinite()[3]);
  // The fifth area has no boxes: emptied, never written; the INPDAP codes are not this dialog's.
  EXPECT_TRUE(arrays.Lunghezze_Campi_Aree[4].isEmpty());
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Varie_____")), kNonLetta);
  EXPECT_EQ(ini(kTfr, QStringLiteral("Qua_Inpdap")), kNonLetta);
  EXPECT_EQ(arrays.Parametri_Form[3], QStringLiteral("QUALIFICHE"));
  EXPECT_EQ(ini(kTfr, QStringLiteral("Path_Files")), QStringLiteral("C:\\EXPORT\\"));
  EXPECT_EQ(ini(kTfr, QStringLiteral("Nomi_Files")),
            QStringLiteral("ANADIP.TXT          NOMINE.TXT          ASSENZE0.TXT        ASSENZER.TXT"));
  EXPECT_EQ(ini(kTfr, QStringLiteral("Data_CodMe")), QStringLiteral("00/00/0000pgic81200x"));
}

// "Default" and then the close box: the parsed widths keep the built-in values, the width string
// and the file the earlier ones.
TEST_F(ParStDiDialogo, DefaultSenzaOk) {
  arrays.Lunghezze.Lunghezze_Area_3.fill(9);
  arrays.Lunghezze_Campi_Aree[2] = QString(40, QLatin1Char('9'));
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    ASSERT_TRUE(p.Lc_C_OK.click());
    EXPECT_TRUE(p.clickCloseBox());
  });
  EXPECT_EQ(arrays.Lunghezze.Lunghezze_Area_3[2], 30);
  EXPECT_EQ(arrays.Lunghezze_Campi_Aree[2], QString(40, QLatin1Char('9')));
  EXPECT_EQ(ini(kLunghezze, QStringLiteral("Assenze___")), kNonLetta);
}

// A width is always two characters: one digit gets its leading zero, an emptied box reads "00",
// so the fields after it keep their places in the width string.
TEST_F(ParStDiDialogo, LarghezzeSempreDiDueCaratteri) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    ASSERT_TRUE(p.Lc_F(1).focus());
    EXPECT_TRUE(p.Lc_F(1).isAllSelected());
    p.Lc_F(1).typeKey(QLatin1Char('5'));
    ASSERT_TRUE(p.Lc_F(2).focus());
    EXPECT_EQ(p.Lc_F(1).text(), QStringLiteral("05"));
    ASSERT_TRUE(p.Lc_F(2).edit(QString()));
    ASSERT_TRUE(p.Lc_F(3).focus());
    EXPECT_EQ(p.Lc_F(2).text(), QStringLiteral("00"));
    EXPECT_TRUE(p.CmdOk.click());
  });
  const QString servizi = arrays.Lunghezze_Campi_Aree[1];
  EXPECT_EQ(servizi.size(), 72);
  EXPECT_EQ(servizi.left(8), QStringLiteral("10050006"));
  EXPECT_EQ(servizi.mid(8), prints::staff::Lunghezze_Predefinite()[1].mid(8));
  EXPECT_EQ(arrays.Lunghezze.Lunghezze_Area_2[1], 5);
  EXPECT_EQ(arrays.Lunghezze.Lunghezze_Area_2[2], 0);
}

TEST_F(ParStDiDialogo, TastiDelleLarghezze) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    struct Caso {
      platform::TextBox* casella;
      int tasto;
      int atteso;
    };
    // Digits only, in every frame.
    const Caso casi[] = {{&p.Lc_A(0), 'a', 0}, {&p.Lc_A(0), '7', '7'}, {&p.Lc_F(0), '.', 0},
                         {&p.Lc_F(0), ',', 0}, {&p.Lc_C(0), '+', 0},   {&p.Lc_C(0), '-', 0},
                         {&p.Lc_I(0), 'a', 0}, {&p.Lc_I(0), '-', 0},   {&p.Lc_I(0), '3', '3'}};
    for (const Caso& c : casi) {
      ASSERT_TRUE(c.casella->focus());
      EXPECT_EQ(c.casella->pressKey(c.tasto), c.atteso) << c.casella->displayName().toStdString();
    }
    EXPECT_TRUE(p.clickCloseBox());
  });
}

// A width pasted with other characters keeps its digits: "+5" is 5, not a width of 0.
TEST_F(ParStDiDialogo, LarghezzeIncollateSoloCifre) {
  struct Caso {
    const char* incollato;
    const char* testo;
    int larghezza;
  };
  const Caso casi[] = {{"+5", "05", 5}, {"5,", "05", 5}, {"1-", "01", 1}, {"ab", "00", 0}, {"12", "12", 12}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.incollato);
    ParStDi d(ambiente(), arrays);
    mostra<ParStDi>(d, [&c](ParStDi& p) {
      ASSERT_TRUE(p.Lc_I(1).focus());
      ASSERT_TRUE(p.Lc_I(1).edit(QString::fromLatin1(c.incollato)));
      EXPECT_TRUE(p.CmdOk.click());
      EXPECT_EQ(p.Lc_I(1).text(), QString::fromLatin1(c.testo));
    });
    EXPECT_EQ(arrays.Lunghezze_Campi_Aree[3].mid(2, 2), QString::fromLatin1(c.testo));
    EXPECT_EQ(arrays.Lunghezze.Lunghezze_Area_4[1], c.larghezza);
    EXPECT_EQ(ini(kLunghezze, QStringLiteral("Contabili_")).mid(2, 2), QString::fromLatin1(c.testo));
  }
}

// The panel is emptied by the focus of the first width boxes of each frame only.
TEST_F(ParStDiDialogo, PannelloDelleLarghezze) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    struct Caso {
      platform::TextBox* casella;
      bool svuota;
    };
    const Caso casi[] = {{&p.Lc_A(27), true},  {&p.Lc_A(28), false}, {&p.Lc_F(18), true},
                         {&p.Lc_F(19), false}, {&p.Lc_C(19), true},  {&p.Lc_I(19), true}};
    for (const Caso& c : casi) {
      p.setStatusText(QStringLiteral("testo"));
      ASSERT_TRUE(c.casella->focus());
      EXPECT_EQ(p.statusText().isEmpty(), c.svuota) << c.casella->displayName().toStdString();
    }
    EXPECT_TRUE(p.clickCloseBox());
  });
}

TEST_F(ParStDiDialogo, ParametriDellExport) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    scrivi(p, p.Par_Exp(1), QStringLiteral("anagrafe_dipendenti_2025.txt"));
    EXPECT_EQ(p.Par_Exp(1).text(), QStringLiteral("ANAGRAFE_DIPENDENTI_2025.TXT"));
    scrivi(p, p.Par_Exp(14), QStringLiteral("PGIC81200X-SEDE"));
    EXPECT_EQ(p.Par_Exp(14).text(), QStringLiteral("pgic81200x-sede"));
    scrivi(p, p.Par_Exp(13), QStringLiteral("31/12/2024"));
    for (int i = 5; i <= 12; ++i) scrivi(p, p.Par_Exp(i), QString());
    scrivi(p, p.Par_Exp(6), QStringLiteral("n01"));
    EXPECT_EQ(p.statusText(), QStringLiteral("Supplenza annuale fino al 31 agosto"));
    // The folder: upper case, with its closing "\"; emptied it becomes "\".
    ASSERT_TRUE(p.Par_Exp(0).focus());
    ASSERT_TRUE(p.Par_Exp(0).edit(QStringLiteral("d:\\tfr\\uscita  ")));
    ASSERT_TRUE(p.Par_Exp(1).focus());
    EXPECT_EQ(p.Par_Exp(0).text(), QStringLiteral("D:\\TFR\\USCITA\\"));
    EXPECT_TRUE(p.CmdOk.click());
  });
  const auto& par = arrays.Parametri_Form;
  EXPECT_EQ(par[0], QStringLiteral("D:\\TFR\\USCITA\\"));
  EXPECT_EQ(par[1].size(), 80);
  EXPECT_EQ(par[1].left(20), QStringLiteral("ANAGRAFE_DIPENDENTI_"));
  EXPECT_EQ(par[1].mid(20), QStringLiteral("NOMINE.TXT          ASSENZE0.TXT        ASSENZER.TXT        "));
  EXPECT_EQ(par[2], QStringLiteral("   N01") + QString(18, QLatin1Char(' ')));
  EXPECT_EQ(par[4], QStringLiteral("31/12/2024pgic81200x"));
  EXPECT_EQ(ini(kTfr, QStringLiteral("Nomine_Esc")), par[2]);
}

// The date of the last export is a date field: an impossible day is refused where it was typed,
// a real one is kept as "dd/mm/yyyy".
TEST_F(ParStDiDialogo, DataUltimaRilevazioneControllata) {
  host().answerMessage(mb::Ok, platform::DateBox::kInvalidMessage);
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    ASSERT_TRUE(p.Par_Exp(13).focus());
    EXPECT_FALSE(p.Par_Exp(13).type(QStringLiteral("99/99/2024 ore 10")));
    EXPECT_EQ(p.Par_Exp(13).text(), QStringLiteral("99/99/2024"));
    EXPECT_FALSE(p.CmdOk.click());
    EXPECT_EQ(p.focused(), &p.Par_Exp(13));
    // What is typed next replaces the refused date.
    ASSERT_TRUE(p.Par_Exp(13).type(QStringLiteral("1/2/24")));
    EXPECT_TRUE(p.CmdOk.click());
    EXPECT_EQ(p.Par_Exp(13).text(), QStringLiteral("01/02/2024"));
  });
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(ultimoMessaggio().title, QStringLiteral("Lunghezza Campi in stampa"));
  EXPECT_EQ(arrays.Parametri_Form[4], QStringLiteral("01/02/2024pgic81200x"));
  EXPECT_EQ(ini(kTfr, QStringLiteral("Data_CodMe")), QStringLiteral("01/02/2024pgic81200x"));
}

// A stored date the field cannot hold as it stands opens the dialog all the same.
TEST_F(ParStDiDialogo, DataUltimaRilevazioneLettaDalleImpostazioni) {
  for (const auto& [letta, mostrata] :
       std::vector<std::pair<QString, QString>>{{QStringLiteral("1/2/2024  "), QStringLiteral("01/02/2024")},
                                                {QStringLiteral("99/99/2024"), QStringLiteral("99/99/2024")},
                                                {QStringLiteral("ieri      "), platform::DateBox::kEmptyText},
                                                {QString(), platform::DateBox::kEmptyText}}) {
    SCOPED_TRACE(letta.toStdString());
    arrays.Parametri_Form[4] = letta + QStringLiteral("pgic81200x");
    ParStDi d(ambiente(), arrays);
    mostra<ParStDi>(d, [&](ParStDi& p) {
      EXPECT_EQ(p.Par_Exp(13).text(), mostrata);
      EXPECT_EQ(p.Par_Exp(14).text(), letta.isEmpty() ? QString() : QStringLiteral("pgic81200x"));
      EXPECT_TRUE(p.clickCloseBox());
    });
  }
}

// A fixed-width value that starts with a blank is read back from the settings file whole: the
// names after an emptied first one, the code after an emptied date, keep their places.
TEST_F(ParStDiDialogo, ValoriCheInizianoConUnoSpazio) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    scrivi(p, p.Par_Exp(1), QString());
    scrivi(p, p.Par_Exp(5), QString());
    scrivi(p, p.Par_Exp(13), QString());
    EXPECT_TRUE(p.CmdOk.click());
  });
  const QString file = shell::File_Ini_Condiviso(ambiente());
  const auto letto = [&](const char* chiave) {
    return shell::Leggi_Ini(QString::fromLatin1(chiave), QString(), kTfr, file);
  };
  EXPECT_EQ(letto("Nomi_Files"), arrays.Parametri_Form[1]);
  EXPECT_EQ(letto("Nomi_Files").mid(20, 20), QStringLiteral("NOMINE.TXT          "));
  EXPECT_EQ(letto("Nomine_Esc"), QStringLiteral("   N08N09N10X01         "));
  EXPECT_EQ(letto("Data_CodMe"), QStringLiteral("  /  /    pgic81200x"));
  // Only those values are put between quotes; the others are written as they stand.
  QFile testo(file);
  ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
  const QString righe = QString::fromLatin1(testo.readAll());
  EXPECT_TRUE(righe.contains(QStringLiteral("Nomi_Files=\"") + QString(20, QLatin1Char(' ')) +
                             QStringLiteral("NOMINE.TXT")))
      << righe.toStdString();
  EXPECT_TRUE(righe.contains(QStringLiteral("Path_Files=C:\\EXPORT\\\r\n"))) << righe.toStdString();
}

TEST_F(ParStDiDialogo, TipiNominaTuttiVuoti) {
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    for (int i = 5; i <= 12; ++i) scrivi(p, p.Par_Exp(i), QString());
    EXPECT_TRUE(p.statusText().isEmpty());
    EXPECT_TRUE(p.CmdOk.click());
  });
  EXPECT_EQ(arrays.Parametri_Form[2], QString(24, QLatin1Char(' ')));
  EXPECT_TRUE(host().messages().empty());
}

// A code that tb_per_tnom does not hold is refused at once: the box is emptied and keeps the focus.
TEST_F(ParStDiDialogo, TipoNominaInesistente) {
  host().answerMessage(mb::Ok);
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    ASSERT_TRUE(p.Par_Exp(9).focus());
    ASSERT_TRUE(p.Par_Exp(9).edit(QStringLiteral("zz9")));
    EXPECT_FALSE(p.Par_Exp(10).focus());
    EXPECT_EQ(p.focused(), &p.Par_Exp(9));
    EXPECT_TRUE(p.Par_Exp(9).text().isEmpty());
    EXPECT_TRUE(p.statusText().isEmpty());
    // Left empty now, it asks nothing more.
    ASSERT_TRUE(p.Par_Exp(10).focus());
    EXPECT_TRUE(p.clickCloseBox());
  });
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(ultimoMessaggio().text, QStringLiteral("Il codice digitato non esiste \n\r"));
  EXPECT_EQ(ultimoMessaggio().style, mb::Critical);
}

TEST_F(ParStDiDialogo, TabellaDeiTipiNominaMancante) {
  ambiente().connessione().execute(QStringLiteral("DROP TABLE tb_per_tnom"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Tipo_Nomina"));
  ParStDi d(ambiente(), arrays);
  mostra<ParStDi>(d, [](ParStDi& p) {
    QString descrizione = QStringLiteral("x");
    p.Leggi_Id_Nomina(QStringLiteral("R01"), descrizione);
    EXPECT_TRUE(descrizione.isEmpty());
    EXPECT_TRUE(p.clickCloseBox());
  });
}

}  // namespace prova_dialoghi
