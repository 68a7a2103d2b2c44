#include "cud_prova_stampe.h"

#include "returns/m770/record_g_sez2.h"

namespace {

using namespace prova_m770;
using returns::m770::Prepara_Record_G_Annotazioni;
using returns::m770::Prepara_Record_G_Parte_C_Sez2;

class Annotazioni : public ProvaCud {
 protected:
  void nota(int riga, const QString& testo) {
    previdenziale(QStringLiteral("000") + QString::number(riga), 182, testo);
  }
  QString costruisci() {
    QString record = kIdentita;
    Prepara_Record_G_Annotazioni(ambiente(), s, record);
    EXPECT_EQ(s.Cud.Cod_Key2, QStringLiteral("0001"));
    return record.mid(kIdentita.size());
  }
};

TEST_F(Annotazioni, TreNoteUnaDiSpaziELunga) {
  struct Caso {
    const char* nome;
    QStringList note;  // rows "0002", "0003", ...
    QString attesa;
  };
  const Caso casi[] = {
      {"nessuna", {}, QString()},
      {"tre",
       {QStringLiteral("Codice AA"), QStringLiteral("Codice BB"), QStringLiteral("Codice CC")},
       QStringLiteral("DB001601CODICE AA       DB001602CODICE BB       DB001603CODICE CC       ")},
      // A row of blanks takes its number; the next annotation is the third.
      {"spazi",
       {QStringLiteral("Prima"), QStringLiteral("   "), QStringLiteral("Terza")},
       QStringLiteral("DB001601PRIMA           DB001603TERZA           ")},
      {"lunga",
       {QStringLiteral("Redditi erogati da altri soggetti")},
       QStringLiteral("DB001601REDDITI EROGATI DB001601+DA ALTRI SOGGETDB001601+TI             ")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_st_mod"));
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("VERDI"), QStringLiteral("LUIGI"));
    for (int i = 0; i < c.note.size(); ++i) nota(i + 2, c.note[i]);
    EXPECT_EQ(costruisci(), c.attesa);
  }
}

// Rows under every key: the eight rows "0002" to "0009" and no more.
TEST_F(Annotazioni, AlPiuOttoNote) {
  for (int riga = 0; riga <= 9; ++riga) nota(riga, QStringLiteral("NOTA %1").arg(riga));
  const QString record = costruisci();
  EXPECT_EQ(record.size(), 8 * 24);
  EXPECT_TRUE(record.startsWith(QStringLiteral("DB001601NOTA 2          ")));
  EXPECT_TRUE(record.endsWith(QStringLiteral("DB001608NOTA 9          ")));
}

class Sezione2 : public ProvaCud {
 protected:
  void mese(int m, const QString& valore) {
    campo(QStringLiteral("0001"), QStringLiteral("0002"), 161,
          QStringLiteral("%1").arg(m, 4, 10, QLatin1Char('0')), valore);
  }
  QString costruisci() {
    QString record = kIdentita;
    Prepara_Record_G_Parte_C_Sez2(ambiente(), s, record);
    return record.mid(kIdentita.size());
  }
};

TEST_F(Sezione2, CollaboratoreConIMesi) {
  previdenziale(QStringLiteral("0001"), 59, QStringLiteral("12000,00"));
  previdenziale(QStringLiteral("0001"), 60, QStringLiteral("3300,50"));
  previdenziale(QStringLiteral("0001"), 61, QStringLiteral("1100,17"));
  previdenziale(QStringLiteral("0001"), 62, QStringLiteral("0"));
  previdenziale(QStringLiteral("0001"), 160, QStringLiteral("1"));
  mese(1, QStringLiteral("0"));
  mese(2, QStringLiteral("1"));
  const QString record = costruisci();
  confrontaOro(QStringLiteral("sezione2_collaboratore.txt"), PerCampo(record));
  // "0" for January, "1" for February, ten "0" for the missing months.
  EXPECT_TRUE(record.endsWith(QStringLiteral("DC001014    010000000000")));
  EXPECT_FALSE(record.contains(QStringLiteral("DC001012")));
}

TEST_F(Sezione2, ValoriDeiMesi) {
  struct Caso {
    const char* nome;
    QList<std::pair<int, QString>> mesi;
    QString attesa;  // DC001014's value, or empty when not written
  };
  const Caso casi[] = {
      {"nessun mese", {}, QString()},
      {"tutti zero", {{1, QStringLiteral("0")}, {12, QStringLiteral("0")}}, QString()},
      {"intera",
       {{1, QStringLiteral("110000000001")}, {2, QStringLiteral("1")}},
       QStringLiteral("    110000000001")},
      {"l'ultima intera vale",
       {{1, QStringLiteral("110000000001")}, {5, QStringLiteral("000000000011")}},
       QStringLiteral("    000000000011")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_st_mod"));
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("VERDI"), QStringLiteral("LUIGI"));
    previdenziale(QStringLiteral("0001"), 59, QStringLiteral("100"));
    for (const auto& [m, v] : c.mesi) mese(m, v);
    const QString record = costruisci();
    const qsizetype dove = record.indexOf(QStringLiteral("DC001014"));
    EXPECT_EQ(dove < 0 ? QString() : record.mid(dove + 8, 16), c.attesa);
  }
}

TEST_F(Sezione2, ZeroScrittoSoloConIDecimali) {
  previdenziale(QStringLiteral("0001"), 59, QStringLiteral("0,00"));
  previdenziale(QStringLiteral("0001"), 60, QStringLiteral("50"));
  previdenziale(QStringLiteral("0001"), 61, QStringLiteral("0"));
  EXPECT_EQ(costruisci(), QStringLiteral("DC001009            0,00DC001010           50,00"));
}

// Without amounts in section 2 nothing is written, the flags included.
TEST_F(Sezione2, SenzaImportiNiente) {
  previdenziale(QStringLiteral("0001"), 59, QStringLiteral("0"));
  previdenziale(QStringLiteral("0001"), 160, QStringLiteral("1"));
  mese(3, QStringLiteral("1"));
  EXPECT_EQ(costruisci(), QString());
}

}  // namespace
