// The institute's payroll parameters and the INPDAP qualification codes, on rows of the test's own.

#include "returns/monthly/qualifiche_inpdap.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using returns::monthly::Contesto_Qualifica;
using returns::monthly::Leggi_Id_Qualifica;
using returns::monthly::Leggi_Parametri_Stipendi;

// Each inserted row stands for one shape of stored data, and the expected values in the tests
// below rely on these exact ids and contents. A changed row here silently changes what a case
// proves.
class Qualifiche : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // Three institutes that differ only in the order that matters: 'EE', 'MM' and Null. The Null
    // one is expected to give the same codes as 'MM', so it covers the fallback.
    esegui(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_nome, fs_user_ordine) VALUES ('9901', 'PRIMARIA', "
        "'EE'), "
        "('9902', 'MEDIA', 'MM'), ('9903', 'SENZA ORDINE', NULL)");
    // The codes cover both ways to reach six digits: '4321' is padded on the left to 004321,
    // '12345678' keeps its last six, 345678. Null and '0000' both count as having no code.
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_inps) VALUES "
        "('990001', 'CON', 'CODICE', '4321'), ('990002', 'SENZA', 'CODICE', NULL), "
        "('990003', 'ZERO', 'CODICE', '0000'), ('990004', 'LUNGO', 'CODICE', '12345678')");
    esegui(
        "INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_matr_inps, fs_pist_cod_att, fs_pist_inpdap) "
        "VALUES ('A1', '7012345678', 'ATT01', ' 12345 '), ('A2', NULL, NULL, '   '), "
        "('A3', 'M', 'X', '0'), ('A4', 'M', 'X', '1234567'), ('A5', 'M', 'X', NULL), "
        "('A6', 'M', 'X', 'ABC12'), ('A7', 'M', 'X', '00042')");
  }
  // Writes through the connection of the same ambiente() that is handed to the functions under
  // test, so they read these rows.
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
};

// The result is one string of 18 characters, three codes of six end to end, and the group can
// differ from the code asked for: X3 gives K3, V7 gives K7, LC gives KC.
TEST_F(Qualifiche, CodiciPerGruppo) {
  struct Caso {
    const char* qualifica;
    int ore;
    const char* dipendente;
    const char* istituto;
    const char* codici;
    const char* gruppo;
  };
  // The order of precedence shows in the K4 rows. Hours of 24, 25, 30 or 36 win over everything:
  // at 36 hours employee 990001 gets 014648... although he has a code of his own, and at 30 hours
  // an 'EE' institute gets the same. At other hours the employee's code comes next, and the
  // institute's order last. T9 has a letter in its codes, so they must be handled as text.
  const Caso casi[] = {
      {"K1", 36, "990001", "9901", "011617011124011121", "K1"},
      {"X3", 0, "990001", "9901", "012613012118012117", "K3"},
      {"X2", 18, "990001", "9901", "012613012118012117", "K2"},
      {"U2", 36, "990001", "9901", "012613012118012117", "K2"},
      {"L5", 36, "990001", "9901", "014145014144014143", "K5"},
      {"M6", 36, "990001", "9901", "016137016136016135", "K6"},
      {"K8", 36, "990001", "9901", "016133016134016132", "K7"},
      {"V7", 36, "990001", "9901", "016133016134016132", "K7"},
      {"T9", 36, "990001", "9901", "0000000000000D0158", "K9"},
      {"KA", 36, "990001", "9901", "011619011123011122", "KC"},
      {"LC", 36, "990001", "9901", "011619011123011122", "KC"},
      {"KB", 36, "990001", "9901", "013160013160013159", "KD"},
      {"ND", 36, "990001", "9901", "013160013160013159", "KD"},
      // K4 by the weekly hours.
      {"K4", 24, "990002", "9902", "014153014152014154", "K4"},
      {"X4", 25, "990002", "9902", "014157014156014155", "K4"},
      {"L4", 30, "990002", "9901", "014648014647014646", "K4"},
      {"K4", 36, "990001", "9901", "014648014647014646", "K4"},
      // Other hours: the employee's own code in all three places, four digits with two zeros.
      {"K4", 29, "990001", "9902", "004321004321004321", "K4"},
      {"K4", 29, "990004", "9902", "345678345678345678", "K4"},
      // No code, or a zero one: by the principal institute's order.
      {"K4", 18, "990002", "9901", "014153014152014154", "K4"},
      {"K4", 18, "990002", "9902", "014648014647014646", "K4"},
      {"R4", 12, "990003", "9901", "014153014152014154", "K4"},
      {"K4", 18, "990002", "9903", "014648014647014646", "K4"},
  };
  for (const Caso& c : casi) {
    // Both outputs start with a value no case expects, so a call that left them untouched would
    // fail.
    QString codici = QStringLiteral("prima"), gruppo = QStringLiteral("prima");
    Leggi_Id_Qualifica(ambiente(), QString::fromLatin1(c.qualifica), c.ore, codici, gruppo,
                       {QString::fromLatin1(c.dipendente), QString::fromLatin1(c.istituto)});
    EXPECT_EQ(codici, QString::fromLatin1(c.codici)) << c.qualifica << " " << c.ore << " " << c.dipendente;
    EXPECT_EQ(gruppo, QString::fromLatin1(c.gruppo)) << c.qualifica << " " << c.ore;
  }
  EXPECT_TRUE(host().messages().empty());
}

// Codes are matched exactly: lower case, a missing character or a blank on either side is not
// corrected. The outputs then keep the caller's values, so a caller must set them beforehand.
TEST_F(Qualifiche, CodiceDiNessunGruppoLasciaTutto) {
  for (const char* q : {"Z1", "k1", "x3", "K", "K1 ", " K1", ""}) {
    QString codici = QStringLiteral("prima"), gruppo = QStringLiteral("G");
    Leggi_Id_Qualifica(ambiente(), QString::fromLatin1(q), 36, codici, gruppo, {});
    EXPECT_EQ(codici, QStringLiteral("prima")) << q;
    EXPECT_EQ(gruppo, QStringLiteral("G")) << q;
  }
}

TEST_F(Qualifiche, ParametriDellIstituto) {
  struct Caso {
    const char* istituto;
    int selettore;
    const char* atteso;
  };
  // Selector 0 reads the registration number, 1 the activity code, 2 the INPDAP code; 3 and -1
  // give an empty result. With selector 2 a Null stays empty while blanks become 00000, and 00042
  // keeps its leading zeros.
  const Caso casi[] = {
      {"A1", 0, "7012345678"}, {"A1", 1, "ATT01"}, {"A1", 2, "12345"},
      {"A2", 1, ""},           {"A2", 2, "00000"},  // blanks
      {"A3", 2, "00000"},                           // "0"
      {"A4", 2, "12345"},                           // seven characters: the first five
      {"A5", 2, ""},                                // Null
      {"A6", 2, "00000"},                           // no number
      {"A7", 2, "00042"},      {"A1", 3, ""},      {"A1", -1, ""},
      {"NESSUNO", 2, ""},  // no row: nothing, and not a word
  };
  for (const Caso& c : casi) {
    // Unlike Leggi_Id_Qualifica, this reader clears the output when it finds nothing, so "prima"
    // must never survive.
    QString r = QStringLiteral("prima");
    Leggi_Parametri_Stipendi(ambiente(), QString::fromLatin1(c.istituto), r, c.selettore);
    EXPECT_EQ(r, QString::fromLatin1(c.atteso)) << c.istituto << " " << c.selettore;
  }
  // Checked before the failing read below, which adds a message of its own.
  EXPECT_TRUE(host().messages().empty());
  // A Null registration number is an error of the reading: told, and the result empty.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Parametri_Stipendi"));
  QString r = QStringLiteral("prima");
  // Only the Null registration number is told: the same row's Null activity code, read with
  // selector 1 in the table, gave an empty result in silence.
  Leggi_Parametri_Stipendi(ambiente(), QStringLiteral("A2"), r, 0);
  EXPECT_EQ(r, QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.contains(QStringLiteral(" 94-")))
      << host().messages().front().text.toStdString();
}

}  // namespace
