#include "cud_prova_stampe.h"

#include "returns/m770/costruttori_770.h"
#include "returns/m770/record_h.h"

namespace {

using namespace prova_m770;
using returns::m770::Prepara_Record_H_Anagrafe;
using returns::m770::Prepara_Record_H_Compensi;

class RecordH : public ProvaCud {
 protected:
  void fiscale(int campo, const QString& valore) { campo_(QStringLiteral("0001"), campo, valore); }
  void contributi(int campo, const QString& valore) { campo_(QStringLiteral("0002"), campo, valore); }
  void anagrafe(const QString& sub, const QString& valore) {
    campo(QStringLiteral("0001"), QStringLiteral("0001"), 0, sub, valore);
  }
  // The payment fields of the payee's CUD: gross (fields 1 and 2), withholding (10), contributions
  // due (60) and the payee's share (61); empty texts are not stored.
  void importi(const QString& lordo1, const QString& lordo2, const QString& ritenuta, const QString& dovuti,
               const QString& percipiente) {
    if (!lordo1.isEmpty()) fiscale(1, lordo1);
    if (!lordo2.isEmpty()) fiscale(2, lordo2);
    if (!ritenuta.isEmpty()) fiscale(10, ritenuta);
    if (!dovuti.isEmpty()) contributi(60, dovuti);
    if (!percipiente.isEmpty()) contributi(61, percipiente);
  }
  QString compensi(const QString& causale) {
    QString record;
    Prepara_Record_H_Compensi(ambiente(), s, causale, record);
    return record;
  }

 private:
  void campo_(const QString& gruppo, int id, const QString& valore) {
    campo(QStringLiteral("0001"), gruppo, id, QStringLiteral("0001"), valore);
  }
};

TEST_F(RecordH, Causale) {
  struct Caso {
    const char* nome;
    QString causale, lordo, ritenuta, dovuti, percipiente;
    QString attesa;
  };
  const Caso casi[] = {
      {"occasionale oltre 5000",
       QStringLiteral("M"),
       QStringLiteral("6000"),
       QStringLiteral("1200"),
       {},
       {},
       QStringLiteral("A")},
      {"occasionale sotto 5000",
       QStringLiteral("M"),
       QStringLiteral("3000"),
       QStringLiteral("600"),
       {},
       {},
       QStringLiteral("M")},
      {"occasionale oltre 5000 senza ritenuta",
       QStringLiteral("M"),
       QStringLiteral("6000"),
       QStringLiteral("0"),
       {},
       {},
       QStringLiteral("A")},
      {"occasionale senza ritenuta",
       QStringLiteral("M"),
       QStringLiteral("800"),
       {},
       {},
       {},
       QStringLiteral("A")},
      {"occasionale con contributi", QStringLiteral("M"), QStringLiteral("6000"), QStringLiteral("0"),
       QStringLiteral("90"), QStringLiteral("30"), QStringLiteral("M")},
      {"abituale", QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("9"),
       QStringLiteral("3"), QStringLiteral("A")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_st_mod"));
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("VERDI"), QStringLiteral("LUIGI"));
    importi(c.lordo, {}, c.ritenuta, c.dovuti, c.percipiente);
    EXPECT_EQ(compensi(c.causale).left(24),
              QStringLiteral("AU001019") + c.attesa + QString(15, QLatin1Char(' ')));
  }
}

TEST_F(RecordH, Importi) {
  struct Caso {
    const char* nome;
    QString lordo1, lordo2, ritenuta, dovuti, percipiente;
    QString attesa;
  };
  const Caso casi[] = {
      {"con ritenuta e contributi", QStringLiteral("600"), QStringLiteral("400"), QStringLiteral("200"),
       QStringLiteral("90"), QStringLiteral("30"),
       QStringLiteral(
           "AU001019M               AU001022         1000,00AU001026         1000,00AU001027          "
           "200,00AU001038           60,00AU001039           30,00")},
      {"senza ritenuta",
       QStringLiteral("1000"),
       {},
       QStringLiteral("0"),
       {},
       {},
       QStringLiteral(
           "AU001019A               AU001022         1000,00AU001024               3AU001025         "
           "1000,00")},
      // The payer's share cannot be negative: not written.
      {"contributi dovuti minori della quota del percipiente",
       QStringLiteral("1000,50"),
       {},
       QStringLiteral("200"),
       QStringLiteral("10"),
       QStringLiteral("30"),
       QStringLiteral(
           "AU001019M               AU001022         1000,50AU001026         1000,50AU001027          "
           "200,00AU001039           30,00")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_st_mod"));
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("VERDI"), QStringLiteral("LUIGI"));
    importi(c.lordo1, c.lordo2, c.ritenuta, c.dovuti, c.percipiente);
    EXPECT_EQ(compensi(QStringLiteral("M")), c.attesa);
  }
}

TEST_F(RecordH, Anagrafe) {
  importi(QStringLiteral("1500"), {}, QStringLiteral("300"), {}, {});
  anagrafe(QStringLiteral("0016"), QStringLiteral("BNCGNN65M20F205Y"));
  anagrafe(QStringLiteral("0014"), QStringLiteral("Bianchi Montemurro"));
  anagrafe(QStringLiteral("0015"), QStringLiteral("Giovanni"));
  anagrafe(QStringLiteral("0017"), QStringLiteral("M"));
  anagrafe(QStringLiteral("0018"), QStringLiteral("20/08/1965"));
  anagrafe(QStringLiteral("0021"), QStringLiteral("Milano"));
  anagrafe(QStringLiteral("0022"), QStringLiteral("MI"));
  anagrafe(QStringLiteral("0023"), QStringLiteral("Roma"));
  anagrafe(QStringLiteral("0024"), QStringLiteral("RM"));
  QString record = QStringLiteral("X");
  Prepara_Record_H_Anagrafe(ambiente(), s, QStringLiteral("Via dei Castani 112"), record);
  confrontaOro(QStringLiteral("record_h_anagrafe.txt"), PerCampo(record.mid(1)));
  EXPECT_TRUE(record.contains(QStringLiteral("AU001005        20081965")));
  EXPECT_FALSE(record.contains(QStringLiteral("AU001010")));
  EXPECT_FALSE(record.contains(QStringLiteral("AU001011")));
}

TEST_F(RecordH, SenzaImportiNessunRecord) {
  importi(QStringLiteral("0"), QStringLiteral("0,00"), {}, QStringLiteral("90"), {});
  anagrafe(QStringLiteral("0016"), QStringLiteral("BNCGNN65M20F205Y"));
  QString record = QStringLiteral("AU001001BNCGNN65M20F205Y");
  Prepara_Record_H_Anagrafe(ambiente(), s, QStringLiteral("Via Roma 1"), record);
  EXPECT_EQ(record, QString());
}

TEST_F(RecordH, ViaNullaNonScritta) {
  importi(QStringLiteral("100"), {}, {}, {}, {});
  anagrafe(QStringLiteral("0016"), QStringLiteral("BNCGNN65M20F205Y"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato un errore sul campo  12 della Sub "
                             "Prepara_Record_H_Anagrafe.L'elaboraz.ne riprende dal campo successivo:"));
  QString record;
  Prepara_Record_H_Anagrafe(ambiente(), s, QVariant(), record);
  EXPECT_EQ(record, QStringLiteral("AU001001BNCGNN65M20F205Y"));
  EXPECT_EQ(host().messages().back().style, mb::Critical);
}

}  // namespace

namespace {

// The scan reaches the builders through its operations.
TEST_F(RecordH, DallaScansione) {
  importi(QStringLiteral("6000"), {}, QStringLiteral("1200"), {}, {});
  anagrafe(QStringLiteral("0016"), QStringLiteral("BNCGNN65M20F205Y"));
  returns::m770::Collega_Costruttori_770(
      ambiente(), s,
      {.Codice_Inpdap = {},
       .Via_Residenza = [] { return QVariant(QStringLiteral("Via Roma 1")); },
       .Causale_Pag = [] { return QStringLiteral("M"); }});
  QString record;
  s.Operazioni.Prepara_Record_H_Anagrafe(record);
  s.Operazioni.Prepara_Record_H_Compensi(record);
  EXPECT_TRUE(record.startsWith(QStringLiteral("AU001001BNCGNN65M20F205YAU001012VIA ROMA 1      AU001019A")));
  ASSERT_TRUE(s.Operazioni.Prepara_Record_G_Parte_C_Inpdap);
  QString g;
  s.Operazioni.Prepara_Record_G_Parte_C_Inpdap(g);
  s.Operazioni.Prepara_Record_G_Annotazioni(g);
  s.Operazioni.Prepara_Record_G_Parte_C_Sez2(g);
  EXPECT_EQ(g, QString());
}

}  // namespace
