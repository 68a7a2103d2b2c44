#include "documents/fusione.h"
#include "platform/ambiente/ambiente.h"
#include "prints/budget_documents/personale_documenti.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;
namespace mb = platform::mb;

QVariant t(const char* s) { return s == nullptr ? QVariant() : QVariant(QString::fromLatin1(s)); }
QVariant n(double v) { return v < 0 ? QVariant() : QVariant(v); }

TEST(CategoriePersonale, TeachersAndAtaStaffByAppointmentPostHoursAndProfile) {
  struct Caso {
    const char* doc_ata;
    const char* liv;
    const char* cat;
    const char* tposto;
    const char* catted;
    double cont;  // -1 Null
    double comp;
    const char* mans;
    int k;
  };
  const Caso casi[] = {
      // Teachers: full time at 18 hours (24 with "K4"), or a full chair.
      {"0", "", "R01", "", "", 16, 2, nullptr, 1},
      {"0", "", "R01", "", "", 16, 1, nullptr, 2},
      {"0", "K4", "R01", "", "", 18, 0, nullptr, 2},
      {"0", "K4", "N08", "", "", 20, 4, nullptr, 1},
      {"0", "K4", "R01", "", "1", 2, 0, nullptr, 1},
      {"0", "", "R01", "DH", "", 18, 0, nullptr, 3},
      {"0", "", "R01", "CH", "", 10, 0, nullptr, 4},
      {"0", "", "R01", "", "", -1, 0, nullptr, 2},  // Null hours: part time
      {"0", "", "N02", "", "", 18, 0, nullptr, 5},
      {"0", "", "N06", "EH", "", 18, 0, nullptr, 6},
      {"0", "", "N11", "", "", 18, 0, nullptr, 7},
      {"0", "", "N11", "DH", "", 18, 0, nullptr, 8},
      {"0", "", "N05", "DH", "", 18, 0, nullptr, 9},
      {"0", "", "N05", "", "", 6, 0, nullptr, 10},
      {"0", "", "N99", "", "", 2, 0, nullptr, 11},
      {"0", "", "N03", "", "", 9, 0, nullptr, 12},
      {"0", "", "N11", "", "", 9, 0, nullptr, 12},
      {"0", "", "N11", "CH", "", 9, 0, nullptr, 13},
      {"0", "", "N01", "", "", 18, 0, nullptr, 33},
      {"0", "", "N14", "DH", "", 3, 0, nullptr, 33},
      {"0", "", "N04", "", "", 18, 0, nullptr, 0},
      {"0", "", nullptr, "", "", 18, 0, nullptr, 0},
      // ATA staff: part time under 36 hours.
      {"1", "", "R01", "", "", 36, 0, "DR", 15},
      {"1", "", "N02", "", "", 36, 0, "K3", 16},
      {"1", "", nullptr, "", "", 36, 0, "DM", 16},
      {"1", "", "N11", "", "", 36, 0, "CA", 17},
      {"1", "", "X", "", "", 36, 0, "RA", 17},
      {"1", "", "R01", "", "", 36, 0, "AA", 18},
      {"1", "", "R01", "", "", 35, 0, "AA", 31},
      {"1", "", "R01", "", "", 35, 5, "AA", 31},  // the complementary hours do not count
      {"1", "", "R01", "", "", -1, 0, "AA", 18},  // Null hours: not part time
      {"1", "", "N03", "", "", 36, 0, "AA", 19},
      {"1", "", "N11", "", "", 36, 0, "AA", 20},
      {"1", "", "N04", "", "", 36, 0, "AA", 34},
      {"1", "", "N08", "", "", 36, 0, "AT", 21},
      {"1", "", "N02", "", "", 36, 0, "AT", 22},
      {"1", "", "N11", "", "", 36, 0, "AT", 23},
      {"1", "", "R01", "", "", 36, 0, "CR", 24},
      {"1", "", "R01", "", "", 30, 0, "CR", 31},
      {"1", "", "N02", "", "", 36, 0, "CR", 0},
      {"1", "", "N11", "", "", 36, 0, "CR", 0},
      {"1", "", "N01", "", "", 36, 0, "CR", 34},
      {"1", "", "R01", "", "", 36, 0, "CS", 25},
      {"1", "", "N02", "", "", 36, 0, "CS", 26},
      {"1", "", "N11", "", "", 36, 0, "CS", 27},
      {"1", "", "R01", "", "", 36, 0, "GA", 28},
      {"1", "", "R01", "", "", 18, 0, nullptr, 31},
      {"1", "", "N03", "", "", 36, 0, "CU", 29},
      {"1", "", "N11", "", "", 36, 0, "IN", 30},
      {"1", "", "N06", "", "", 36, 0, "AA", 0},
      {"2", "", "R01", "", "", 36, 0, "AA", 0},
      {nullptr, "", "R01", "", "", 36, 0, "AA", 0},
  };
  for (const Caso& c : casi) {
    const Servizio_Personale s{t(c.doc_ata), t(c.liv),  t(c.cat),  t(c.tposto),
                               t(c.catted),  n(c.cont), n(c.comp), t(c.mans)};
    EXPECT_EQ(Categoria_Personale(s), c.k) << c.doc_ata << " " << c.cat << " " << (c.mans ? c.mans : "-") << " "
                                           << c.cont;
  }
  EXPECT_EQ(Etichetta_Categoria(31, t("AA")), QStringLiteral("Personale Ata a tempo Indeterminato part-time:"));
  EXPECT_EQ(Etichetta_Categoria(31, t("GA")), QStringLiteral("Personale ATA a tempo Indeterminato part-time:"));
  EXPECT_EQ(Etichetta_Categoria(22, t("AT")), QStringLiteral("Assistenti Tecnici a Tempo Determinato con contratto annuale"));
  EXPECT_EQ(Etichetta_Categoria(14, {}), QString());
}

TEST(CodiciMeccanografici, TheLastTwoFieldsOfASchoolEntry) {
  QString mec, mecd;
  Estrai_Cod_Meccanografico(mec, mecd, QStringLiteral("0001 - EE - SCUOLA A-B - PGEE000001 - PGEE000002"));
  EXPECT_EQ(mec, QStringLiteral("PGEE000001"));
  EXPECT_EQ(mecd, QStringLiteral("PGEE000002"));
  Estrai_Cod_Meccanografico(mec, mecd, QStringLiteral("0002 - MM - MEDIA - PGMM000003 - "));
  EXPECT_EQ(mec, QStringLiteral("PGMM000003"));
  EXPECT_EQ(mecd, QString());
}

class Personale : public support::TestConAmbiente {
 protected:
  Personale() {
    personale.Collega(risolutore.rami());
    esegui(QStringLiteral("DELETE FROM tb_per_scol"));
  }
  void esegui(const QString& sql, const QVariantList& v = {}) { ambiente().connessione().execute(sql, v); }
  void dipendente(const char* id, const char* cognome, const char* nome) {
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES (?, ?, ?)"),
           {t(id), t(cognome), t(nome)});
  }
  void servizio(const char* id, const char* prog, const QVariant& inizio, const QVariant& fine, const char* scuola,
                const char* docAta, const char* cat, double ore, const char* mans = nullptr) {
    esegui(QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                          "fs_scol_sc_serv, fs_scol_doc_ata, fs_scol_cat, fn_scol_ore_cont, fn_scol_ore_comp, "
                          "fs_scol_mans) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
           {t(id), t(prog), inizio, fine, t(scuola), t(docAta), t(cat), ore, t(mans)});
  }
  QString fondi(const QString& riga) {
    return documents::Toglie_Cancelletti(
        riga,
        [this](int codice, int larghezza, const QString& finora) {
          return risolutore.Prepara_Riga_Documenti(codice, larghezza, finora);
        },
        documents::Modello::Rtf, {});
  }

  QString data = QStringLiteral("01/09/2024");
  QStringList scuole{QString(), QStringLiteral("0001 - EE - SCUOLA A-B - PGEE000001 - PGEE000002"),
                     QStringLiteral("0002 - MM - MEDIA - PGMM000003 - ")};
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  Personale_Documenti personale{ambiente(), risolutore, [this] { return data; }, [this] { return scuole; }};
};

TEST_F(Personale, TheStaffInServiceOnTheReferenceDateAndTheLog) {
  const QDate r(2024, 9, 1);
  dipendente("900001", " ROSSI ", "MARIA ");
  dipendente("900002", "BIANCHI", "LUCA");
  dipendente("900003", "VERDI", "ANNA");
  dipendente("900004", "NERI", "PAOLO");
  // Starts on the reference date, at the main school's second code.
  servizio("900001", "1", r, QVariant(), "PGEE000002", "0", "R01", 18);
  // Two services of one employee at two schools of the institute: counted once.
  servizio("900002", "1", r.addYears(-3), r, "PGMM000003", "1", "R01", 35, "AA");
  servizio("900002", "2", r.addYears(-1), QVariant(), "PGEE000001", "1", "N02", 36, "AA");
  // Ended the day before; at a school outside the institute; starting the day after.
  servizio("900003", "1", r.addYears(-2), r.addDays(-1), "PGEE000001", "0", "R01", 18);
  servizio("900003", "2", r.addYears(-2), QVariant(), "RMEE000009", "0", "R01", 18);
  servizio("900004", "1", r.addDays(1), QVariant(), "PGEE000001", "0", "R01", 18);
  // A short supply, outside the teachers' total; an id that is no employee.
  servizio("900005", "1", r.addDays(-10), r.addDays(10), "PGEE000001", "0", "N01", 6);

  finestra.pannello.clear();
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Dipendente"));
  EXPECT_EQ(fondi(QStringLiteral("[460###][473###][490###][491###][478###][492###][493###][461#]")),
            QStringLiteral("[     1][     1][     1][     1][     0][     1][     0][   0]"));
  EXPECT_EQ(finestra.pannello, QStringList{QStringLiteral("Calcolo Dati del Personale in Corso. Attendere Prego")});
  EXPECT_EQ(risolutore.Ord_Righe(),
            (QStringList{QStringLiteral("00##########DATI DA SITUAZ.SCOL. DEL PERSONALE###########"),
                         QStringLiteral("01-Insegnanti Titolari a tempo indeterminato full-time:900001 ROSSI MARIA"),
                         QStringLiteral("19-Dipendente non conteggiato già presente in Sit.Scol. :900002 BIANCHI LUCA"),
                         QStringLiteral("31-Personale Ata a tempo Indeterminato part-time:900002 BIANCHI LUCA"),
                         QStringLiteral("33-Insegnanti Supplenze brevi e saltuarie alla Data rilevazione:900005 ")}))
      << risolutore.Ord_Righe().join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Dipendente :\n\r 3021-")));
  // Read once per run.
  servizio("900004", "2", r, QVariant(), "PGEE000001", "0", "R01", 18);
  EXPECT_EQ(fondi(QStringLiteral("460###")), QStringLiteral("     1"));
}

TEST_F(Personale, AnEmptyReferenceDateCountsAsToday) {
  dipendente("900001", "ROSSI", "MARIA");
  const QDate oggi = ambiente().oggi();
  servizio("900001", "1", oggi.addYears(-5), oggi.addDays(-1), "PGEE000001", "1", "R01", 36, "CS");
  data.clear();
  EXPECT_EQ(fondi(QStringLiteral("484###")), QStringLiteral("     0"));
  risolutore.Azzera_Vettori_Documenti();
  personale.Azzera();
  data = oggi.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(fondi(QStringLiteral("484###")), QStringLiteral("     1"));
}

TEST_F(Personale, AServiceWithoutAStartIsToldAndPassedOver) {
  dipendente("900001", "ROSSI", "MARIA");
  servizio("900001", "1", QVariant(), QVariant(), "PGEE000001", "0", "R01", 18);
  host().answerMessage(mb::Ok, QStringLiteral("Select_Da_Sit_Scol_Personale"));
  EXPECT_EQ(fondi(QStringLiteral("460##")), QStringLiteral("    0"));
  EXPECT_TRUE(risolutore.Ord_Righe().isEmpty());
}

}  // namespace
