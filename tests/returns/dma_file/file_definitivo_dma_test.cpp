// The month's final DMA file made from the fixture's log: the file and the listing against their
// golden copies, the mirror in VOVED against the file, and the checks of the format written here
// without the writer's code.

#include "returns/dma/file_definitivo_dma.h"

#include "prova_file_dma.h"
#include "returns/dma/distinte_z2.h"
#include "returns/dma/fogli_dma.h"
#include "returns/dma/vers_qz2.h"
#include "returns/monthly/totali_elenco.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

namespace mb = platform::mb;
using namespace prova_file_dma;
using returns::dma::Genera_File_Definitivo_DMA;
using returns::dma::Parametri_DMA;

class GeneraDma : public FileDma {
 protected:
  // Generates the fixture's month: the unknown employee and the cut address are told.
  bool genera(QString& Z2) {
    host().answerMessage(mb::Ok, QStringLiteral("<00010299> Non esiste"));
    host().answerMessage(mb::Ok, QStringLiteral("superano i 31 caratteri"));
    returns::dma::Contesto_DMA c = contesto();
    return Genera_File_Definitivo_DMA(c, Z2);
  }
  // The end of the listing as the scan closes it: the totals line, the closing lines, the device.
  QByteArray chiudiElenco(const QString& ultimo) {
    returns::dma::Contesto_DMA c = contesto();
    returns::monthly::Azioni_Totali azioni;
    azioni.Prepara_Riga_Totali_da_DMA = [&](const QString& id, QString& riga) {
      returns::dma::Prepara_Riga_Totali_da_DMA(c, id, riga);
    };
    QString riga;
    returns::monthly::Stampa_Totali(ambiente(), scelte, stato, totali, azioni, ultimo, riga);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    return leggi(elenco);
  }
};

TEST_F(GeneraDma, FileEdElencoDelMese) {
  logDelMese();
  const QByteArray logPrima = leggi(logFile());
  apriElenco();
  QString Z2 = QStringLiteral("prima");
  ASSERT_TRUE(genera(Z2));
  EXPECT_TRUE(Z2.isEmpty());
  // The cut address named once, after the file is in place; the unknown employee told once.
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(
      host().messages()[1].text,
      QStringLiteral("Attenzione, nella denuncia DMA i seguenti dati superano i 31 caratteri e sono stati "
                     "troncati:\n\r010202 VERDI GIUSEPPE D0001008"));
  EXPECT_EQ(host().messages()[1].style, mb::Information);
  confrontaOro(QStringLiteral("DMA_03_2012.TXT"), leggi(fileDma()));
  EXPECT_FALSE(QFileInfo::exists(fileDma() + QStringLiteral(".tmp")));
  // The log stays for the month's later runs.
  EXPECT_EQ(leggi(logFile()), logPrima);
  confrontaOro(QStringLiteral("copia_voved_03_2012.csv"), copiaVoved(ambiente()));
  confrontaOro(QStringLiteral("Stampa_DMA_INPDAP.txt"), chiudiElenco(kV1));
  EXPECT_EQ(stato.PrRiga, 5);
}

// The generation says whether the log holds a quadro E1 module, so that a month built only from
// its log still has its quadro E1 sheet.
TEST_F(GeneraDma, ModuliE1DelLog) {
  logDelMese();
  apriElenco();
  returns::dma::Contesto_DMA c = contesto();
  host().answerMessage(mb::Ok, QStringLiteral("<00010299> Non esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("superano i 31 caratteri"));
  QString Z2;
  ASSERT_TRUE(Genera_File_Definitivo_DMA(c, Z2));
  EXPECT_TRUE(c.Moduli_E1);

  // A month of quadri E0 alone.
  scriviLog({{chiave(kTfr, "E0"),
              periodo("E0", 1, "01032012", "31032012", "31", "1000,00", "88,00", "25,00", "3,50")}});
  returns::dma::Contesto_DMA senza = contesto();
  ASSERT_TRUE(Genera_File_Definitivo_DMA(senza, Z2));
  EXPECT_FALSE(senza.Moduli_E1);
}

// Checks of the format, written without the writer's code.
TEST_F(GeneraDma, ControlliIndipendenti) {
  logDelMese();
  apriElenco();
  QString Z2;
  ASSERT_TRUE(genera(Z2));
  const QByteArray byte = leggi(fileDma());
  ASSERT_EQ(byte.size() % 1900, 0);
  for (qsizetype i = 0; i < byte.size(); i += 1900) {
    EXPECT_EQ(byte.mid(i + 1897, 3), QByteArray("A\r\n")) << "record " << i / 1900 + 1;
    EXPECT_FALSE(byte.mid(i, 1897).contains('\n'));
  }
  const QStringList r = records();
  ASSERT_GE(r.size(), 5);
  // The types: A, B, C..., D (Z1), D (Z3 when present), Z.
  QString tipi;
  for (const QString& x : r) tipi += x.left(1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ABC+DD?Z$")).match(tipi).hasMatch()) << tipi.toStdString();
  const qsizetype nC = tipi.count(QLatin1Char('C'));
  const qsizetype nD = tipi.count(QLatin1Char('D'));
  // Record Z.
  const QString z = r.last();
  EXPECT_EQ(z.mid(15, 9), QStringLiteral("000000001"));
  EXPECT_EQ(z.mid(24, 9), QStringLiteral("%1").arg(nC, 9, 10, QLatin1Char('0')));
  EXPECT_EQ(z.mid(33, 9), QStringLiteral("%1").arg(nD, 9, 10, QLatin1Char('0')));
  // Record B's counts, recomputed from the file.
  QSet<QString> progressivi;
  int moduliZ1 = 0;
  bool conZ3 = false;
  const QRegularExpression campo(QStringLiteral("^(D0|E0|V1|E1|Z1|Z2|Z3)\\d{3}(\\d{3}|A\\d{2}|[A-F]6[123])"));
  std::map<std::pair<QString, QString>, double> sommeC;  // (fund, period class) -> amount
  std::map<std::pair<QString, QString>, double> sommeZ1;
  const auto numero = [](QString v) {
    return v.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  };
  for (const QString& x : r) {
    const QChar t = x.at(0);
    if (t != QLatin1Char('C') && t != QLatin1Char('D')) continue;
    if (t == QLatin1Char('C')) progressivi.insert(x.mid(17, 8));
    // From 90: fields of 24 characters, then blanks only.
    qsizetype p = 89;
    QStringList codici;
    for (; p + 24 <= 1897 && x.mid(p, 24).trimmed().size() > 0; p += 24) {
      const QString f = x.mid(p, 24);
      EXPECT_TRUE(campo.match(f).hasMatch()) << f.toStdString();
      codici << f.left(8);
      const QString q = f.left(2);
      const QString parte = f.mid(5, 3);
      const double v = numero(f.mid(8));
      if (q == QLatin1String("E0") || q == QLatin1String("V1")) {
        const QString classe = q;
        if (parte == QLatin1String("032") || parte == QLatin1String("033"))
          sommeC[{QStringLiteral("1") + parte, classe}] += v;
        if (parte == QLatin1String("A37") || parte == QLatin1String("A38"))
          sommeC[{QStringLiteral("7") + parte, classe}] += v;
        if (parte == QLatin1String("039") || parte == QLatin1String("040"))
          sommeC[{QStringLiteral("9") + parte, classe}] += v;
      }
    }
    EXPECT_EQ(x.mid(p).trimmed(), QString()) << x.left(1).toStdString();
    if (t == QLatin1Char('D')) {
      if (codici.value(0).startsWith(QLatin1String("Z3"))) conZ3 = true;
      // Quadro Z1: fund at 004, period at 005, taxable and withheld by fund.
      QSet<QString> moduli;
      for (const QString& c : codici)
        if (c.startsWith(QLatin1String("Z1"))) moduli.insert(c.mid(2, 3));
      moduliZ1 += static_cast<int>(moduli.size());
      for (const QString& m : moduli) {
        const auto valore = [&](const char* parte) {
          const qsizetype i = x.indexOf(QStringLiteral("Z1") + m + QString::fromLatin1(parte));
          return i < 0 ? QString() : x.mid(i + 8, 16).trimmed();
        };
        const QString fondo = valore("004");
        const QString classe =
            valore("005") == QLatin1String("032012") ? QStringLiteral("E0") : QStringLiteral("V1");
        const char* parti[2] = {"007", "008"};
        const char* origine[2] = {"032", "033"};
        if (fondo == QLatin1String("7")) {
          parti[0] = "A25", parti[1] = "A26", origine[0] = "A37", origine[1] = "A38";
        } else if (fondo == QLatin1String("9")) {
          parti[0] = "027", parti[1] = "028", origine[0] = "039", origine[1] = "040";
        }
        for (int k = 0; k < 2; ++k)
          sommeZ1[{fondo + QString::fromLatin1(origine[k]), classe}] += numero(valore(parti[k]));
      }
    }
  }
  const QString b = r[1];
  EXPECT_EQ(b.mid(967, 8), QStringLiteral("%1").arg(progressivi.size(), 8, 10, QLatin1Char('0')));
  EXPECT_EQ(b.mid(975, 8), QStringLiteral("%1").arg(moduliZ1, 8, 10, QLatin1Char('0')));
  EXPECT_EQ(b.mid(983, 8), QStringLiteral("00000000"));
  EXPECT_EQ(b.mid(991, 8), conZ3 ? QStringLiteral("00000001") : QStringLiteral("00000000"));
  EXPECT_TRUE(conZ3);
  EXPECT_EQ(progressivi.size(), 5);
  // One continuation record: 6 records C for 5 progressives.
  EXPECT_EQ(nC, 6);
  // The Z1 amounts are the sums of the records C.
  for (const auto& [chiave, somma] : sommeC) {
    EXPECT_NEAR(sommeZ1[chiave], somma, 0.005)
        << chiave.first.toStdString() << " " << chiave.second.toStdString();
  }
  EXPECT_EQ(sommeZ1.size(), sommeC.size());
  // The fiscal codes at 2-12 and, in the records C, at 67-82.
  QStringList iva, cf;
  for (const QString& x : r.mid(1, r.size() - 2)) {
    iva << x.mid(1, 11);
    if (x.startsWith(QLatin1Char('C'))) cf << x.mid(66, 16);
  }
  for (const QString& e : stdnum(QStringLiteral("it.iva"), iva)) EXPECT_EQ(e, QStringLiteral("True"));
  EXPECT_EQ(stdnum(QStringLiteral("it.iva"), iva).size(), iva.size());
  const QStringList esiti = stdnum(QStringLiteral("it.codicefiscale"), cf);
  EXPECT_EQ(esiti, QStringList(cf.size(), QStringLiteral("True"))) << cf.join(QLatin1Char(' ')).toStdString();
}

// Every field of the records B, C, D (Z1) and Z found again in VOVED's model tables under its
// stored number, with the same value.
TEST_F(GeneraDma, LoSpecchioRipeteIlFile) {
  logDelMese();
  apriElenco();
  QString Z2;
  ASSERT_TRUE(genera(Z2));
  const QStringList r = records();
  platform::db::Connessione& db = ambiente().connessione();
  const auto t = [&](const char* gru, const QString& key2, const char* cam, const QString& scam) {
    const platform::db::Recordset rs = db.query(
        QStringLiteral(
            "SELECT fs_stt_cam_s FROM tb_sti_st_mod_t WHERE fs_stt_id = ? AND fs_stt_anno_sel = '2012' "
            "AND fs_stt_mese = '03' AND fs_stt_key2 = ? AND fs_stt_gru = ? AND fs_stt_stbcam_id = ? AND "
            "fs_stt_scam = ?"),
        {kIstituto, key2, QString::fromLatin1(gru), QString::fromLatin1(cam), scam});
    return rs.eof() ? QStringLiteral("<assente>") : rs.text(QStringLiteral("fs_stt_cam_s"));
  };
  const auto numero = [](QString v) {
    return v.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  };
  // Record B's counts and record Z's.
  const QString b = r[1];
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(
        t("0002", QStringLiteral("0001"), "0001", QStringLiteral("%1").arg(45 + i, 4, 10, QLatin1Char('0'))),
        b.mid(967 + 8 * i, 8));
  const QString z = r.last();
  EXPECT_EQ(t("0016", QStringLiteral("0001"), "0001", QStringLiteral("0004")).toInt(), z.mid(24, 9).toInt());
  EXPECT_EQ(t("0016", QStringLiteral("0001"), "0001", QStringLiteral("0005")).toInt(), z.mid(33, 9).toInt());
  // The stored number of a field: "015" is "0150", "A37" "0370", "E62" "0625".
  const auto memorizzato = [](const QString& parte) {
    if (parte.mid(1) == QLatin1String("61") || parte.mid(1) == QLatin1String("62") ||
        parte.mid(1) == QLatin1String("63"))
      return QStringLiteral("06") + parte.at(2) + QString::number(parte.at(0).unicode() - u'A' + 1);
    if (parte.startsWith(QLatin1Char('A'))) return QStringLiteral("0") + parte.mid(1) + QStringLiteral("0");
    return parte + QStringLiteral("0");
  };
  int confrontati = 0;
  for (const QString& x : r) {
    const QChar tipo = x.at(0);
    if (tipo != QLatin1Char('C') && tipo != QLatin1Char('D')) continue;
    QString id;
    if (tipo == QLatin1Char('C')) {
      const platform::db::Recordset rs = db.query(
          QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_cod_fisc = ?"), {x.mid(66, 16)});
      ASSERT_FALSE(rs.eof());
      id = rs.text(QStringLiteral("fs_dip_id"));
    }
    for (qsizetype p = 89; p + 24 <= 1897 && !x.mid(p, 24).trimmed().isEmpty(); p += 24) {
      const QString q = x.mid(p, 2);
      const QString modulo = QStringLiteral("0") + x.mid(p + 2, 3);
      const QString parte = x.mid(p + 5, 3);
      QString valore = x.mid(p + 8, 16).trimmed();
      if (q == QLatin1String("E0") || q == QLatin1String("V1")) {
        if (parte == QLatin1String("000")) continue;  // the causale, stored under its own number
        if (parte == QLatin1String("001") || parte == QLatin1String("002"))
          valore = valore.left(2) + QLatin1Char('/') + valore.mid(2, 2) + QLatin1Char('/') + valore.mid(4);
        const platform::db::Recordset rs = db.query(
            QStringLiteral(
                "SELECT fs_stm_cam_s FROM tb_sti_st_mod_dma WHERE fs_stm_dip_id = ? AND fs_stm_key = ? "
                "AND fs_stm_anno_sel = '2012' AND fs_stm_mese = '03' AND fs_stm_gru = ? AND "
                "fs_stm_key2 = ? AND fs_stm_stbcam_id = '0001' AND fs_stm_scam = ?"),
            {id, kIstituto, q == QLatin1String("E0") ? QStringLiteral("0004") : QStringLiteral("0008"),
             modulo, memorizzato(parte)});
        ASSERT_FALSE(rs.eof()) << id.toStdString() << " " << x.mid(p, 8).toStdString();
        EXPECT_EQ(rs.text(QStringLiteral("fs_stm_cam_s")), valore)
            << id.toStdString() << " " << x.mid(p, 8).toStdString();
        ++confrontati;
      } else if (q == QLatin1String("Z1")) {
        const QString letto = t("0013", modulo, "0001", memorizzato(parte));
        if (parte == QLatin1String("007") || parte == QLatin1String("008") || parte == QLatin1String("A25") ||
            parte == QLatin1String("A26") || parte == QLatin1String("027") || parte == QLatin1String("028"))
          EXPECT_NEAR(numero(letto), numero(valore), 0.001) << x.mid(p, 8).toStdString();
        else
          EXPECT_EQ(letto, valore) << x.mid(p, 8).toStdString();
        ++confrontati;
      }
    }
  }
  EXPECT_GT(confrontati, 100);
}

}  // namespace

namespace {

// The whole-year summary: the log of month 13, each employee's lines and totals, no file; the
// mirror rows carry the month 13.
TEST_F(GeneraDma, RiepilogoInteroAnno) {
  scelte.Riepilogo = true;
  scelte.Mese_Ril = QStringLiteral("13");
  Parametri_DMA p = parametri(13);
  corsa = std::make_unique<returns::dma::Corsa_DMA>(ambiente(), p);
  const auto riga = [&](const QString& id, const char* tq, const char* mese) {
    return returns::dma::Chiave_Log_DMA({true, 0}, id, QStringLiteral("0045"), QString::fromLatin1(tq),
                                        QString::fromLatin1(mese));
  };
  const QString gennaio = periodo("E0", 1, "01012012", "31012012", "31", "1000,00", "88,00", "25,00", "3,50");
  const QString febbraio =
      periodo("E0", 1, "01022012", "29022012", "29", "1000,00", "88,00", "25,00", "3,50");
  // A past period without dates: its year comes from the arrears list of the year before.
  const QString arretrato = campi({{"V1001001", " / /"},
                                   {"V1001002", " / /"},
                                   {"V1001003", "1"},
                                   {"V1001032", "300,00"},
                                   {"V1001033", "26,40"}});
  scriviLog({{riga(kTfr, "E0", "01"), gennaio},
             {riga(kTfr, "E0", "02"), febbraio},
             {riga(kTfr, "V1", "02"), arretrato},
             {riga(kFondo, "E0", "01"), gennaio}},
            13);
  apriElenco();
  returns::dma::Contesto_DMA c = contesto();
  c.Arretrati_Anno_Prima = QStringLiteral("000100020045");
  QString Z2;
  EXPECT_FALSE(Genera_File_Definitivo_DMA(c, Z2));
  EXPECT_FALSE(QFileInfo::exists(fileDma(13)));
  EXPECT_FALSE(QFileInfo::exists(fileDma(13) + QStringLiteral(".tmp")));
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
  confrontaOro(QStringLiteral("riepilogo_13_2012.txt"), leggi(elenco));
  const platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT COUNT(*) AS n FROM tb_sti_st_mod_dma WHERE fs_stm_mese = '13'"));
  EXPECT_GT(rs.text(QStringLiteral("n")).toInt(), 0);
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
}

}  // namespace

namespace {

// Quadro Z2 turned on for the year: the slips dialog comes before anything is written, and the
// slips it stored go into a record D between Z1 and Z3, are counted in record B and come back for
// the Z2 sheet.
TEST_F(GeneraDma, QuadroZ2AccesoDalleImpostazioni) {
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()),
                             QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2012"),
                             returns::dma::Chiave_Genera_Quadro_Z2, QStringLiteral("1"));
  const returns::dma::Mese_Z2 mese{kIstituto, QStringLiteral("2012"), QStringLiteral("03")};
  for (int n = 1; n <= 2; ++n) {
    returns::dma::Distinta_Z2 d{};
    d[returns::dma::z2::Cassa] = n == 1 ? QStringLiteral("1") : QStringLiteral("7");
    d[returns::dma::z2::Periodo] = QStringLiteral("032012");
    d[returns::dma::z2::Tipo] = QStringLiteral("16");
    d[returns::dma::z2::Data] = QStringLiteral("16042012");
    d[returns::dma::z2::Modo] = QStringLiteral("1");
    d[returns::dma::z2::Inpdap] = QStringLiteral("100,00");
    returns::dma::Scrivi_Distinta_Z2(ambiente(), mese, returns::dma::Numero_Distinta(n), d);
  }
  const QByteArray prima = copiaVoved(ambiente());
  int mostrato = 0;
  host().onModal<returns::dma::VersQZ2>(QStringLiteral("VersQZ2"), [&](returns::dma::VersQZ2& d) {
    ++mostrato;
    // Nothing of the month is written yet.
    EXPECT_EQ(copiaVoved(ambiente()), prima);
    d.CmdOK.click();
  });
  logDelMese();
  apriElenco();
  QString Z2;
  ASSERT_TRUE(genera(Z2));
  EXPECT_EQ(mostrato, 1);
  EXPECT_TRUE(Z2.startsWith(QStringLiteral("Z2001001"))) << Z2.left(40).toStdString();
  EXPECT_TRUE(Z2.contains(QStringLiteral("Z2002001")));
  EXPECT_FALSE(Z2.contains(QStringLiteral("Z2003001")));
  const QStringList r = records();
  QString tipi;
  for (const QString& x : r) tipi += x.left(1);
  EXPECT_EQ(tipi, QStringLiteral("ABCCCCCCDDDZ"));
  EXPECT_TRUE(r[r.size() - 3].mid(89).startsWith(QStringLiteral("Z2001001")));
  EXPECT_EQ(r[1].mid(983, 8), QStringLiteral("00000002"));
  EXPECT_EQ(r.last().mid(33, 9), QStringLiteral("000000003"));
}

}  // namespace
