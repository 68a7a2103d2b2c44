// The reading of AIE adoption files: the cleaning of the fields, their slots, the lines passed
// over, and the lines that refuse the whole file.

#include "textbooks/lettore_aie.h"
#include "prova_libri.h"

#include <array>

namespace prova_libri {

using textbooks::Leggi_Righe_AIE;

TEST(LettoreAie, LeSetteAdozioniPulite) {
  const auto l =
      Leggi_Righe_AIE(leggiDati(QStringLiteral("adozioni_7.txt")), QStringLiteral("adozioni_7.txt"));
  ASSERT_TRUE(l.Errore.isEmpty()) << l.Errore.toStdString();
  EXPECT_TRUE(l.Avviso_Campi.isEmpty());
  ASSERT_EQ(l.Righe.size(), 7);
  const auto& r = l.Righe[0];
  EXPECT_EQ(r.Numero, 2);
  EXPECT_EQ(r.Slot[1], QStringLiteral("PGMM812011"));
  EXPECT_EQ(r.Slot[2], QStringLiteral("1"));
  EXPECT_EQ(r.Slot[3], QStringLiteral("A"));
  EXPECT_EQ(r.Slot[5], QStringLiteral("ITALIANO"));
  EXPECT_EQ(r.Slot[6], QStringLiteral("9788800000011"));
  EXPECT_EQ(r.Slot[8], QStringLiteral("L ALBERO DELLE PAROLE"));
  EXPECT_EQ(r.Slot[9], QStringLiteral("1"));
  EXPECT_EQ(r.Slot[10], QStringLiteral("ZANICHELLI"));
  EXPECT_EQ(r.Slot[11], QStringLiteral("12.50"));
  EXPECT_EQ(r.Slot[12], QStringLiteral("S"));
  EXPECT_EQ(r.Slot[14], QStringLiteral("N"));
  EXPECT_EQ(l.Righe[1].Slot[7], QStringLiteral("D ANGELO LUCIA"));
  EXPECT_EQ(l.Righe[6].Slot[7], QStringLiteral("NERI ANNA"));
  EXPECT_EQ(l.Righe[6].Slot[8], QStringLiteral("PERCHÉ LEGGERE"));
  EXPECT_EQ(l.Righe[6].Numero, 8);
}

TEST(LettoreAie, IntestazioniRigheVuoteEUtf8) {
  auto l = Leggi_Righe_AIE(leggiDati(QStringLiteral("solo_intestazioni.txt")), QStringLiteral("x"));
  EXPECT_TRUE(l.Errore.isEmpty());
  EXPECT_TRUE(l.Righe.isEmpty());
  l = Leggi_Righe_AIE(leggiDati(QStringLiteral("intestazioni_in_mezzo.txt")), QStringLiteral("x"));
  ASSERT_EQ(l.Righe.size(), 2);
  EXPECT_EQ(l.Righe[0].Numero, 2);
  EXPECT_EQ(l.Righe[1].Numero, 5);
  l = Leggi_Righe_AIE(leggiDati(QStringLiteral("utf8_bom.txt")), QStringLiteral("x"));
  ASSERT_EQ(l.Righe.size(), 1);
  EXPECT_EQ(l.Righe[0].Slot[8], QStringLiteral("PERCHÉ È COSÌ"));
  // Lines ending with LF alone read the same.
  QByteArray soloLf = leggiDati(QStringLiteral("adozioni_7.txt"));
  soloLf.replace("\r\n", "\n");
  EXPECT_EQ(Leggi_Righe_AIE(soloLf, QStringLiteral("x")).Righe.size(), 7);
}

TEST(LettoreAie, VentiEVentiduaCampi) {
  const auto l =
      Leggi_Righe_AIE(leggiDati(QStringLiteral("campi_20_22.txt")), QStringLiteral("campi_20_22.txt"));
  ASSERT_EQ(l.Righe.size(), 2);
  EXPECT_EQ(l.Righe[0].Slot[19], QStringLiteral("CAMPO20"));
  EXPECT_EQ(l.Righe[1].Slot[19], QStringLiteral("C20"));
  EXPECT_EQ(l.Avviso_Campi,
            QStringLiteral(
                "Il file campi_20_22.txt alla riga 3 ha più di 20 campi: i campi in più sono ignorati."));
}

TEST(LettoreAie, UnaRigaErrataRifiutaIlFile) {
  struct Caso {
    const char* file;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"senza_codice.txt",
       "Il file senza_codice.txt alla riga 4 non riporta il codice del libro. Nessun libro è stato "
       "importato."},
      {"prezzo_errato.txt",
       "Il file prezzo_errato.txt alla riga 4 riporta un prezzo non valido <12,5O>. Nessun libro è stato "
       "importato."},
      {"caratteri_errati.txt",
       "Il file caratteri_errati.txt alla riga 4 contiene caratteri non validi. Nessun libro è stato "
       "importato."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    const auto l = Leggi_Righe_AIE(leggiDati(QString::fromLatin1(c.file)), QString::fromLatin1(c.file));
    EXPECT_EQ(l.Errore, QString::fromUtf8(c.messaggio));
    EXPECT_TRUE(l.Righe.isEmpty());
  }
  // A UTF-16 file holds NULs; a UTF-8 file after its mark that is not UTF-8 is bad input too.
  const QString testo = QString::fromLatin1(leggiDati(QStringLiteral("adozioni_7.txt")));
  QByteArray utf16(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);
  EXPECT_EQ(Leggi_Righe_AIE(utf16, QStringLiteral("u.txt")).Errore,
            QStringLiteral(
                "Il file u.txt alla riga 1 contiene caratteri non validi. Nessun libro è stato importato."));
  EXPECT_FALSE(
      Leggi_Righe_AIE(QByteArray("\xEF\xBB\xBFPG\tA\xE9\n"), QStringLiteral("u.txt")).Errore.isEmpty());
}

// A line may hold fewer fields than an adoption's 15; a last line that does so without its line end
// is a copy cut short, and the file is refused with its line.
TEST(LettoreAie, UnUltimaRigaTroncataRifiutaIlFile) {
  const QByteArray sano = leggiDati(QStringLiteral("adozioni_7.txt"));
  ASSERT_TRUE(sano.endsWith("\r\n"));
  const qsizetype ultima = sano.lastIndexOf('\n', sano.size() - 2) + 1;
  // The start of the last line's n-th field (from 1).
  const auto campo = [&](int n) {
    qsizetype p = ultima;
    for (int i = 1; i < n; ++i) p = sano.indexOf('\t', p) + 1;
    return p;
  };
  const QString rifiuto = QStringLiteral(
      "Il file a.txt alla riga 8 si interrompe dopo %1 dei 15 campi di un'adozione, senza fine riga: la "
      "copia "
      "del file è incompleta. Nessun libro è stato importato.");
  const struct {
    const char* caso;
    QByteArray dati;
    QString errore;
    int righe;
  } casi[] = {
      {"nell'autore", sano.left(campo(7) + 3), rifiuto.arg(7), 0},
      {"dopo il prezzo", sano.left(campo(13) - 1), rifiuto.arg(12), 0},
      {"nel codice", sano.left(campo(6) + 2), rifiuto.arg(6), 0},
      {"solo il fine riga", sano.chopped(2), QString(), 7},
      {"dopo il quindicesimo campo", sano.left(campo(16) - 1), QString(), 7},
      {"riga corta con il suo fine riga", sano.left(campo(9) - 1) + "\r\n", QString(), 7},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const auto l = Leggi_Righe_AIE(c.dati, QStringLiteral("a.txt"));
    EXPECT_EQ(l.Errore.toStdString(), c.errore.toStdString());
    EXPECT_EQ(l.Righe.size(), c.righe);
  }
}

// The reading of a long file tells how far it is every thousand lines, and stops when told to.
TEST(LettoreAie, LaLetturaDiUnFileLungoSiFermaQuandoGlieloSiChiede) {
  const QByteArray sano = leggiDati(QStringLiteral("adozioni_7.txt"));
  QByteArray lungo;
  while (lungo.count('\n') < 2500) lungo += sano;
  QList<qsizetype> fatti;
  const auto l = Leggi_Righe_AIE(lungo, QStringLiteral("a.txt"), [&](qsizetype n, qsizetype tutti) {
    EXPECT_EQ(tutti, lungo.size());
    fatti << n;
    return true;
  });
  EXPECT_FALSE(l.Interrotta);
  EXPECT_TRUE(l.Errore.isEmpty()) << l.Errore.toStdString();
  ASSERT_EQ(fatti.size(), 2);
  EXPECT_LT(fatti[0], fatti[1]);
  const auto fermata =
      Leggi_Righe_AIE(lungo, QStringLiteral("a.txt"), [](qsizetype, qsizetype) { return false; });
  EXPECT_TRUE(fermata.Interrotta);
  EXPECT_TRUE(fermata.Righe.isEmpty());
  EXPECT_TRUE(fermata.Errore.isEmpty());
}

// The slots of a line read all at once are those read one by one: plain ASCII fields are cleaned
// straight from the file's bytes, the others after decoding.
TEST(LettoreAie, OgniSlotLettoInsiemeComeDaSolo) {
  struct Caso {
    QByteArray riga;
    bool utf8;
  };
  const Caso casi[] = {
      {"PGMM812011\t1\tA\tSECONDARIA I GRADO\tItaliano\t '9788800000011' \tRossi, mario\tL'albero\t\t1\t"
       "zanichelli \t12,50\tS\tn\tN",
       false},
      {"PGMM812011\t2\tB\tSECONDARIA I GRADO\tMATEMATICA\t97888\tD'ANGELO\tPerch\xC9 leggere\tsotto\t2\t"
       "\x80 EDIZIONI\t1,2,3\tN\tS\tS",
       false},
      {"PGMM812011\t3\tC\tTIPO\tINGLESE\t97888\tAUTORE\tCitt\xC3\xA0 e l'isola\t\t1\tEDITORE\t9,90\tS\tS\tN",
       true},
      {"A\tB\tC\tD\tE\tF\tG\tH\tNOVE\tDIECI\tUNDICI\t1,5\tS\tS\tS\tSEDICI\t17\t18\t19\tVENTI\tEXTRA\t22",
       false},
      {"PGMM812011\t1\tA\t\t\t97888\t''\t ' \t", false},
      {"", false},
  };
  for (const Caso& c : casi) {
    const textbooks::Slot_AIE slot(c.riga, 0, c.riga.size(), c.utf8);
    const std::array<QString, 20> tutti = slot.Tutti();
    for (std::size_t n = 0; n < tutti.size(); ++n) {
      EXPECT_EQ(tutti[n], slot[n]) << c.riga.toStdString() << " slot " << n;
      EXPECT_EQ(tutti[n].isNull(), slot[n].isNull()) << c.riga.toStdString() << " slot " << n;
    }
  }
}

}  // namespace prova_libri
