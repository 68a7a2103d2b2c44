#include "prova_export.h"

#include <functional>

namespace prova_export {

namespace {

namespace mb = platform::mb;
const QString kNessuno = QStringLiteral("Non Ci Sono Elementi da Esportare per il periodo selezionato.");
const QString kCodiceFiscale = QStringLiteral("MTAMTN81L66H501M");

}  // namespace

// The services of one employee of the demo (0004, renamed ZZPROVA so that he is the only one the
// run takes), whose service periods and absences each test writes.
class ServiziExport : public ProvaExport {
 protected:
  void SetUp() override {
    ProvaExport::SetUp();
    auto& c = ambiente().connessione();
    c.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cogn = 'ZZPROVA' WHERE fs_dip_id = '0004'"));
    c.execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_dip_id = '0004'"));
    c.execute(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = '0004'"));
  }

  struct Servizio {
    const char* prog;
    const char* inizio;  // yyyy-mm-dd
    const char* fine;    // nullptr: still running
    const char* livello = "K4";
    const char* ordine = "EE";
    QVariant nomina = QStringLiteral("N01");
    QVariant ore = 24;
    QVariant complemento = 0;
    const char* esportato = "0";
  };

  void servizio(const Servizio& s) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                       "fs_scol_liv, fs_scol_ord_sc, fs_scol_cat, fn_scol_ore_cont, fn_scol_ore_comp, "
                       "fs_scol_pensione) VALUES ('0004', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(s.prog), data(s.inizio), data(s.fine), QString::fromLatin1(s.livello),
         QString::fromLatin1(s.ordine), s.nomina, s.ore, s.complemento, QString::fromLatin1(s.esportato)});
  }

  void assenza(const char* inizio, const char* fine, int giorni, int percentuale, const char* esportata = "0") {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_assen, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, "
                       "fi_assdip_gg3, fn_assdip_perc3, fs_assdip_sc) VALUES ('0004', ?, ?, 'AS', ?, ?, 0, 0, 0, 0, ?)"),
        {data(inizio), data(fine), giorni, percentuale, QString::fromLatin1(esportata)});
  }

  static QVariant data(const char* testo) {
    return testo ? QVariant(QDate::fromString(QString::fromLatin1(testo), Qt::ISODate)) : QVariant();
  }

  // The export of ZZPROVA alone; the control list of the preview.
  QStringList esportaProva(const QString& selezione, const std::function<void(QVDISTDI&)>& prepara = {}) {
    QVDISTDI& f = apri(estensioni(selezione));
    if (prepara) prepara(f);
    EXPECT_TRUE(f.Altre_Sel1.click());
    f.Cod_In.setText(QStringLiteral("ZZPROVA"));
    f.Cod_Fi.setText(QStringLiteral("ZZPROVA"));
    EXPECT_TRUE(f.CmdOk.click());
    finestra_ = &f;
    return chiudiVideo();
  }

  QList<QByteArray> file(int n) { return righe(leggi(kFile.at(n))); }

  // The control lines of the preview (those of a service, not the titles).
  static QStringList controllo(const QStringList& video) { return video.filter(kCodiceFiscale); }

  QVDISTDI* finestra_ = nullptr;
};

// The appointment record, field by field at its positions; the staff record once for the employee.
TEST_F(ServiziExport, RecordDelleNomine) {
  // Hours above those of the qualification: the excess is written apart.
  servizio({"000007", "2023-09-01", "2024-08-31", "K4", "EE", QStringLiteral("N05"), 20, 6});
  // No qualification: no code and no reference hours; Null hours count as none.
  servizio({"000008", "2023-10-01", "2023-10-31", "", "EE", QStringLiteral("N01"), QVariant(), QVariant()});
  // Still running: it ends on the print date; an excess with decimals.
  servizio({"000009", "2024-01-10", nullptr, "K4", "EE", QStringLiteral("R02"), 25.5, 0});
  // Contract hours without completion hours.
  servizio({"000010", "2024-02-01", "2024-02-29", "K6", "MM", QStringLiteral("N01"), 12, QVariant()});
  const QStringList video = esportaProva(QStringLiteral("2023090120240831100"));

  const QList<QByteArray> nomine = file(1);
  const QByteArray blank20(20, ' ');
  ASSERT_EQ(nomine.size(), 4);
  EXPECT_EQ(nomine[0], "|MTAMTN81L66H501M|pgic81200x|Q07|01-09-2023|31-08-2024|  24.00|  24.00|   2| |" + blank20 +
                           "|00040007|");
  EXPECT_EQ(nomine[1], "|MTAMTN81L66H501M|pgic81200x|   |01-10-2023|31-10-2023|   0.00|   0.00|   0| |" + blank20 +
                           "|00040008|");
  EXPECT_EQ(nomine[2], "|MTAMTN81L66H501M|pgic81200x|Q03|10-01-2024|15-01-2025|  24.00|  24.00| 1.5| |" + blank20 +
                           "|00040009|");
  EXPECT_EQ(nomine[3], "|MTAMTN81L66H501M|pgic81200x|Q04|01-02-2024|29-02-2024|  12.00|  18.00|   0| |" + blank20 +
                           "|00040010|");
  for (const QByteArray& r : nomine) EXPECT_EQ(r.size(), 108);

  const QList<QByteArray> dipendenti = file(0);
  ASSERT_EQ(dipendenti.size(), 1);
  const QByteArray& d = dipendenti[0];
  EXPECT_EQ(d.size(), 334);
  struct Campo {
    int posizione;  // from 1
    int larghezza;
    const char* valore;
  };
  for (const Campo& c : {Campo{2, 16, "MTAMTN81L66H501M"}, Campo{19, 40, "ZZPROVA"}, Campo{60, 40, "MARTINA"},
                         Campo{101, 1, "F"}, Campo{103, 10, "26/07/1981"}, Campo{114, 40, "ROMA"},
                         Campo{155, 2, "RM"}, Campo{158, 40, "VIA CAVOUR 81"}, Campo{199, 40, "06065"},
                         Campo{240, 40, "PASSIGNANO SUL TRASIMENO"}, Campo{281, 2, "PG"},
                         Campo{284, 50, "348 1026262"}}) {
    EXPECT_EQ(d.mid(c.posizione - 2, 1), "|") << c.valore;
    EXPECT_EQ(d.mid(c.posizione - 1, c.larghezza), QByteArray(c.valore).leftJustified(c.larghezza, ' '));
  }
  EXPECT_TRUE(d.endsWith('|'));

  // The control list: the titles over the columns, then one line per exported service.
  ASSERT_GE(video.size(), 3);
  EXPECT_EQ(video[1], QStringLiteral("Codice Fiscale  |Cod.Meccan|Qua|DT Inizio |DT Fine   |Ore Ser|Su Ore |"
                                     "Ecc.|C|Descrizione Nomina  |Id Dip. |"));
  EXPECT_EQ(video[0], QStringLiteral("----------------|----------|---|----------|----------|-------|-------|"
                                     "----|-|--------------------|--------|"));
  const QStringList righe = controllo(video);
  ASSERT_EQ(righe.size(), 4);
  EXPECT_EQ(righe[0].toLatin1(), nomine[0].trimmed());

  auto& c = ambiente().connessione();
  auto segnati = c.query(QStringLiteral(
      "SELECT fs_scol_prog FROM tb_per_scol WHERE fs_scol_dip_id = '0004' AND fs_scol_pensione = '1'"));
  EXPECT_EQ(segnati.recordCount(), 4);
  // The end of the period becomes the date of the last export.
  EXPECT_EQ(finestra_->Arrays.Parametri_Form[4].left(10), QStringLiteral("31/08/2024"));
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                                      QStringLiteral("Data_CodMe"))
                .left(20),
            QStringLiteral("31/08/2024pgic81200x"));
}

// Hours with decimals above those of the qualification: the excess is the difference in hundredths
// of an hour, not the remainder of a single-precision subtraction.
TEST_F(ServiziExport, EccedenzaConDecimali) {
  servizio({"000001", "2023-09-01", "2023-09-30", "K1", "EE", QStringLiteral("N01"), 36.2, 2.1});
  servizio({"000002", "2023-10-01", "2023-10-31", "K1", "EE", QStringLiteral("N01"), 36.4, 0});
  servizio({"000003", "2023-11-01", "2023-11-30", "K6", "MM", QStringLiteral("N01"), 18.75, 0});
  esportaProva(QStringLiteral("2023090120240831100"));
  const QList<QByteArray> nomine = file(1);
  ASSERT_EQ(nomine.size(), 3);
  EXPECT_EQ(nomine[0].mid(55, 20), "  36.00|  36.00| 2.3");
  EXPECT_EQ(nomine[1].mid(55, 20), "  36.00|  36.00| 0.4");
  EXPECT_EQ(nomine[2].mid(55, 20), "  18.00|  18.00|0.75");
  for (const QByteArray& r : nomine) EXPECT_EQ(r.size(), 108);
}

// Only the start of a service decides whether it is in the period.
TEST_F(ServiziExport, IlPeriodoGuardaLInizioDelServizio) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* periodo;
    const char* inizio;
    int salta;
  };
  const Caso casi[] = {
      {"2023090120240831", "31/08/2024", 0}, {"2023090120240831", "01/09/2024", 1},
      {"2023090120240831", "31/08/2023", 1}, {"2023090120240831", "01/09/2023", 0},
      {"0000000020240831", "01/01/1990", 0}, {"2024090100000000", "15/01/2025", 0},
      {"2024090100000000", "16/01/2025", 1},
      // An open end before the first day: the first day alone.
      {"2025020100000000", "01/02/2025", 0}, {"2025020100000000", "02/02/2025", 1},
  };
  for (const Caso& k : casi) {
    f.Arrays.Selezioni_Stampa[4] = QString::fromLatin1(k.periodo) + QStringLiteral("111");
    QString inizio = QString::fromLatin1(k.inizio);
    QString fine = QStringLiteral("31/12/2030");
    int salta = -1;
    prints::staff::Filtra_Ser_X_Export(f, 4, salta, inizio, fine);
    EXPECT_EQ(salta, k.salta) << k.periodo << " " << k.inizio;
    if (salta == 0) {
      EXPECT_EQ(inizio, QString::fromLatin1(k.inizio));
      EXPECT_EQ(fine, QStringLiteral("31/12/2030"));
    }
  }
}

// The appointment types left out: the default ones, and in a blank slot an empty type (not a Null
// one); the default list ends in blank slots.
TEST_F(ServiziExport, TipiDiNominaEsclusi) {
  servizio({"000001", "2023-09-01", "2023-09-30", "K4", "EE", QStringLiteral("N08")});
  servizio({"000002", "2023-10-01", "2023-10-31", "K4", "EE", QStringLiteral("")});
  servizio({"000003", "2023-11-01", "2023-11-30", "K4", "EE", QVariant()});
  servizio({"000004", "2023-12-01", "2023-12-31", "K4", "EE", QStringLiteral("N01")});
  const auto esportati = [this] {
    QStringList ids;
    for (const QByteArray& r : file(1)) ids << QString::fromLatin1(r.right(9).left(8));
    return ids;
  };
  esportaProva(QStringLiteral("2023090120240831111"));
  EXPECT_EQ(esportati(), (QStringList{QStringLiteral("00040003"), QStringLiteral("00040004")}));
  host().closeForm(*finestra_);

  esportaProva(QStringLiteral("2023090120240831111"),
               [](QVDISTDI& f) { f.Arrays.Parametri_Form[2] = QStringLiteral("N01"); });
  EXPECT_EQ(esportati(), (QStringList{QStringLiteral("00040001"), QStringLiteral("00040002"),
                                      QStringLiteral("00040003")}));
}

// A service already exported gives nothing, absences included, unless only absences are exported.
TEST_F(ServiziExport, ServizioGiaEsportato) {
  servizio({"000001", "2023-09-01", "2023-12-31", "K4", "EE", QStringLiteral("N01"), 24, 0, "1"});
  assenza("2023-10-02", "2023-10-03", 2, 0);
  host().answerMessage(mb::Ok, kNessuno);
  esportaProva(QStringLiteral("2023090120240831110"));
  EXPECT_TRUE(contenuto().isEmpty());
  host().closeForm(*finestra_);

  const QStringList video = esportaProva(QStringLiteral("2023090120240831010"));
  EXPECT_TRUE(file(1).isEmpty());
  EXPECT_TRUE(contenuto().contains(kFile[1]));
  ASSERT_EQ(file(2).size(), 1);
  EXPECT_EQ(file(0).size(), 1);
  // The control list still lists the service whose absence went out.
  EXPECT_EQ(controllo(video).size(), 1);
}

// With absences only, a service after the first exported one is listed even without absences of its own.
TEST_F(ServiziExport, SoloAssenzeElencaIServiziSuccessivi) {
  servizio({"000001", "2023-09-01", "2023-09-30"});
  servizio({"000002", "2023-10-01", "2023-10-31"});
  servizio({"000003", "2023-11-01", "2023-11-30"});
  assenza("2023-10-05", "2023-10-06", 2, 0);
  const QStringList video = esportaProva(QStringLiteral("2023090120240831011"));
  const QStringList righe = controllo(video);
  ASSERT_EQ(righe.size(), 2);
  EXPECT_TRUE(righe[0].endsWith(QLatin1String("|00040002|")));
  EXPECT_TRUE(righe[1].endsWith(QLatin1String("|00040003|")));
  EXPECT_EQ(file(2).size(), 1);
  EXPECT_TRUE(file(1).isEmpty());
}

// An absence across two services goes out under each, cut to each; marked once by its own days.
TEST_F(ServiziExport, AssenzaSuDueServizi) {
  servizio({"000001", "2023-09-01", "2023-10-15"});
  servizio({"000002", "2023-10-16", "2023-12-31"});
  assenza("2023-10-10", "2023-10-20", 11, 0);
  esportaProva(QStringLiteral("2023090120240831111"));
  const QList<QByteArray> assenze = file(2);
  ASSERT_EQ(assenze.size(), 2);
  EXPECT_EQ(assenze[0], "|MTAMTN81L66H501M|pgic81200x|10-10-2023|15-10-2023|  21|00040001|");
  EXPECT_EQ(assenze[1], "|MTAMTN81L66H501M|pgic81200x|16-10-2023|20-10-2023|  21|00040002|");
  auto segnata = ambiente().connessione().query(
      QStringLiteral("SELECT fs_assdip_sc FROM tb_per_assdip WHERE fs_assdip_dip_id = '0004'"));
  EXPECT_EQ(segnata.text(QStringLiteral("fs_assdip_sc")), QStringLiteral("1"));
}

// An employee with absences and no service period exports nothing at all.
TEST_F(ServiziExport, AssenzeSenzaServizi) {
  assenza("2023-10-02", "2023-10-03", 2, 0);
  host().answerMessage(mb::Ok, kNessuno);
  const QStringList video = esportaProva(QStringLiteral("2023090120240831111"));
  EXPECT_TRUE(contenuto().isEmpty());
  EXPECT_TRUE(controllo(video).isEmpty());
}

}  // namespace prova_export
