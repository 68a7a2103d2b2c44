// The employee scan and part A of record G.

#include "returns/m770/scansione_770.h"

#include "platform/forms/host.h"
#include "record_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::m770;
using prova770::RecordProva;

class ParteA : public RecordProva {};

TEST_F(ParteA, PersonalDataWithALongSurnameAndAddressContinued) {
  // The surname is 20 characters long, so the first DA001002 field takes 16 and a second field
  // with the same code carries "+" and the remaining "ENTI". The address splits the same way after
  // "VIA APPIA NUOVA ", whose closing blank is its 16th character. The fiscal code goes in lower
  // case and must come out in upper case.
  anagrafica(QStringLiteral("990001"), QStringLiteral("DELLA VALLE FIORENTI"),
             QStringLiteral("dllmra60c15h501x"));
  QString riga;
  Prepara_Record_G_Parte_A(ambiente(), s, riga);
  // Comparing the whole list also fixes field order and alignment: the date 15/03/1960 loses its
  // slashes and stands at the right like a number, while names stand at the left.
  EXPECT_EQ(campi(riga),
            (QStringList{
                t("DA001001", "DLKVSL23Y62I975J"), t("DA001002", "DELLA VALLE FIOR"), t("DA001002", "+ENTI"),
                t("DA001003", "MARIO"), t("DA001004", "M"), n("DA001005", "15031960"), t("DA001006", "ROMA"),
                t("DA001007", "RM"), n("DA001011", "1"), t("DA001012", "ROMA"), t("DA001013", "RM"),
                t("DA001014", "VIA APPIA NUOVA "), t("DA001014", "+1234 INTERNO 5"),
                t("DA001015", ""),  // blanks are a value: written as blanks
            }));
  EXPECT_TRUE(host().messages().empty());
}

// Leaves part A and the amounts to the real code and puts markers in place of the builders around
// them, so a test can read both the stored text and the sequence of calls.
class Scansione : public RecordProva {
 protected:
  void SetUp() override {
    RecordProva::SetUp();
    // Each builder of the other units leaves its mark, so that their order shows.
    const auto segno = [this](const char* codice) {
      // The marker is 8 characters of code and 16 blanks, a full 24-character field, so campi()
      // still cuts the record at the right places. The pointer is captured by value, which holds
      // because the codes are string literals.
      return [this, codice](QString& riga) {
        riga += QString::fromLatin1(codice) + QString(16, QLatin1Char(' '));
        chiamate << QString::fromLatin1(codice);
      };
    };
    s.Operazioni.Prepara_Record_G_Annotazioni = segno("ANNOTAZI");
    s.Operazioni.Prepara_Record_G_Familiari = segno("FAMILIAR");
    s.Operazioni.Prepara_Record_G_Parte_C_Sez2 = segno("SEZIONE2");
    s.Operazioni.Prepara_Record_G_Parte_C_Inpdap = segno("INPDAP00");
    s.Operazioni.Prepara_Record_H_Compensi = segno("COMPENSI");
    s.Operazioni.Mostra_Pannello = [this](const QString& testo) { pannelli << testo; };
  }
  // The stray blanks around the names must be gone in the panel text, which expects "ROSSI MARIO".
  // The returned value is 0 to go on with the next person and 2 to end the scan.
  int esamina(const QString& dip) {
    s.Cud.Nuovo_Dipendente(dip, QStringLiteral("ROSSI "), QStringLiteral(" MARIO"));
    int fine = 0;
    EsaminaRecord(ambiente(), s, fine);
    return fine;
  }
  // A person with a CUD: part A and one amount of `gruppo`/`id`.
  void persona(const QString& dip, const char* gruppo, const char* id, const char* importo) {
    anagrafica(dip, QStringLiteral("ROSSI"), QStringLiteral("RSSOMM11F79D037Y"));
    campo(QString::fromLatin1(gruppo), QString::fromLatin1(id), QStringLiteral("0001"),
          QString::fromLatin1(importo), dip);
  }
  QStringList chiamate;
  QStringList pannelli;
};

TEST_F(Scansione, APersonWithoutCudOrWithoutAmountsIsSkippedSilently) {
  campo(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("1000"),
        QStringLiteral("990001"));                           // amounts but no fiscal code
  persona(QStringLiteral("990002"), "0001", "0005", "300");  // field 5 is no amount of the test
  persona(QStringLiteral("990003"), "0001", "0001", "0");
  for (bool dipendenti : {true, false}) {
    s.Dipendenti = dipendenti;
    // With Dipendenti false the record starts from this builder. Here it leaves the text empty, so
    // the same three people must be skipped in that mode too.
    if (!dipendenti) s.Operazioni.Prepara_Record_H_Anagrafe = [](QString&) {};
    for (const char* dip : {"990001", "990002", "990003"})
      EXPECT_EQ(esamina(QString::fromLatin1(dip)), 0) << dip;
  }
  EXPECT_EQ(s.PrRiga, 0);
  EXPECT_TRUE(memorizzati.isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Scansione, AnEmployeeGoesThroughTheBuildersInOrderAndIsStored) {
  persona(QStringLiteral("990001"), "0001", "0001", "1000");
  EXPECT_EQ(esamina(QStringLiteral("990001")), 0);
  EXPECT_EQ(s.PrRiga, 1);
  EXPECT_EQ(chiamate, (QStringList{"ANNOTAZI", "SEZIONE2", "INPDAP00"}));
  ASSERT_EQ(memorizzati.size(), 1);
  const QStringList f = campi(memorizzati[0]);
  EXPECT_EQ(f.first(), t("DA001001", "RSSOMM11F79D037Y"));
  EXPECT_TRUE(f.contains(n("DB001001", "1000,00")));
  EXPECT_EQ(f.last(), t("INPDAP00", ""));
  EXPECT_EQ(pannelli, QStringList{QStringLiteral("Elaborazione in corso del Dipendente ROSSI MARIO")});

  // Family deductions bring in the family members, after the annotations.
  chiamate.clear();
  // Field 0030 is what adds FAMILIAR to the calls. The list was emptied just before because the
  // markers pile up over the whole test, whereas PrRiga is left to run on to 2.
  persona(QStringLiteral("990002"), "0001", "0030", "120,50");
  esamina(QStringLiteral("990002"));
  EXPECT_EQ(chiamate, (QStringList{"ANNOTAZI", "FAMILIAR", "SEZIONE2", "INPDAP00"}));
  EXPECT_EQ(s.PrRiga, 2);
}

TEST_F(Scansione, APersonExaminedAgainIsReadAfresh) {
  persona(QStringLiteral("990001"), "0001", "0001", "1000");
  esamina(QStringLiteral("990001"));
  // Only rows with field id 0001 change, which are the amounts; the personal data sit under id
  // 0000. A value kept from the first examination would show up as a second 1000,00.
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_sti_st_mod SET fs_stm_cam_s = '2000' WHERE fs_stm_stbcam_id = '0001'"));
  esamina(QStringLiteral("990001"));
  ASSERT_EQ(memorizzati.size(), 2);
  EXPECT_TRUE(campi(memorizzati[0]).contains(n("DB001001", "1000,00")));
  EXPECT_TRUE(campi(memorizzati[1]).contains(n("DB001001", "2000,00")));
}

TEST_F(Scansione, PilotedModeAsksForEachPerson) {
  for (const char* dip : {"990001", "990002", "990003"})
    persona(QString::fromLatin1(dip), "0001", "0001", "10");
  s.Pilota = true;
  const QString domanda = QStringLiteral(
      "Il Dipendente ROSSI MARIO soddisfa le selezioni impostate.  Vuoi trattare il CUD selezionato ?");
  // The question has the same text for all three people, so the answers must be used in the order
  // given: No skips 990001, Yes stores 990002, Cancel ends the scan at 990003 with 2.
  host().answerMessage(mb::No, domanda);
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Cancel, domanda);
  EXPECT_EQ(esamina(QStringLiteral("990001")), 0);
  EXPECT_EQ(esamina(QStringLiteral("990002")), 0);
  EXPECT_EQ(esamina(QStringLiteral("990003")), 2);
  EXPECT_EQ(s.PrRiga, 1);
  EXPECT_EQ(memorizzati.size(), 1);
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(host().messages()[0].style, mb::YesNoCancel);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Generazione Scritture mod. 770"));
}

TEST_F(Scansione, ARecordThatCannotBeStoredStopsTheScan) {
  persona(QStringLiteral("990001"), "0001", "0001", "10");
  // Replaces the recorder installed by RecordProva::SetUp, so the false result reaches the scan,
  // which must return 2 rather than pass to the next person.
  s.Operazioni.Scrive_Record_Temporanei = [](QString&) { return false; };
  EXPECT_EQ(esamina(QStringLiteral("990001")), 2);
}

TEST_F(Scansione, SelfEmployedRecordsHStartFromTheirRegistryBuilder) {
  s.Dipendenti = false;
  persona(QStringLiteral("990001"), "0001", "0001", "10");
  persona(QStringLiteral("990002"), "0001", "0001", "10");
  // Writes a first field for 990002 only. The text of 990001 stays empty, and despite its amount
  // that person is neither counted nor stored.
  s.Operazioni.Prepara_Record_H_Anagrafe = [this](QString& riga) {
    if (s.Cud.Dip_Id == QLatin1String("990002"))
      riga = QStringLiteral("AU001001") + QString(16, QLatin1Char('X'));
  };
  esamina(QStringLiteral("990001"));
  EXPECT_EQ(s.PrRiga, 0);
  esamina(QStringLiteral("990002"));
  EXPECT_EQ(s.PrRiga, 1);
  // The exact match also shows that the employees' builders stay out of record H: after the
  // registry field comes COMPENSI and no other marker.
  EXPECT_EQ(memorizzati, QStringList{QStringLiteral("AU001001") + QString(16, QLatin1Char('X')) +
                                     QStringLiteral("COMPENSI") + QString(16, QLatin1Char(' '))});
}

}  // namespace
